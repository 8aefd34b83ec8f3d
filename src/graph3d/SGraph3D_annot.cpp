// SGraph3D: axis and graph annotations.
#include "graph3d/SGraph3D.h"
#include "platform/kernel/notbuilt.h"

void SGraph3D::DrawXAxisAnnotations() {
  if (m_daXAxisAnnotation.GetSize() > 0) ZU_NOT_BUILT("3D X-axis annotations");
}

void SGraph3D::DrawYAxisAnnotations() {
  if (m_daYAxisAnnotation.GetSize() > 0) ZU_NOT_BUILT("3D Y-axis annotations");
}

void SGraph3D::DrawZAxisAnnotations() {
  if (m_daZAxisAnnotation.GetSize() > 0) ZU_NOT_BUILT("3D Z-axis annotations");
}

void SGraph3D::DrawGraphAnnotations() {
  if (m_nGraphAnnotations3D && m_daGraphAnnotationZ.GetSize() > 0) ZU_NOT_BUILT("3D graph annotations");
}
