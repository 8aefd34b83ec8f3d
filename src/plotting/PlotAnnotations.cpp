// Line, graph and axis annotations.
#include "plotting/PlotContext.h"

void BaseGrph::DrawLineAnnotations(BOOL) { ZU_NOT_BUILT("line annotations"); }
void BaseGrph::DrawGraphAnnotations() { ZU_NOT_BUILT("graph annotations"); }
void BaseGrph::DrawYAxisAnnotations() { ZU_NOT_BUILT("Y-axis annotations"); }
void BaseGrph::DrawXAxisAnnotations() { ZU_NOT_BUILT("X-axis annotations"); }
