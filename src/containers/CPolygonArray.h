// POLYGONDATA, the 3D polygon record (the same in memory, in the host's property buffer and
// in the stream), and CPolygonArray, a buffer of such records in one movable global-memory
// block kept locked while it exists.
#pragma once

#include <zodorodu.h>
#include <zodorodu_types.h>

#include <climits>
#include <cstddef>

#include "platform/afx/afx.h"

// Four vertices x, y, z in cube coordinates (the fourth is unused by a triangle), the
// number of vertices used (3 or 4), the face colour, the shade level (0 hidden, 1..31) and
// the depth key of the painter's order.
// The public header may carry the record for hosts; it then defines ZU_POLYGONDATA_DEFINED.
#ifndef ZU_POLYGONDATA_DEFINED
#define ZU_POLYGONDATA_DEFINED
typedef struct tagPOLYGONDATA {
  FLOAT vertex[4][3];
  INT nVertices;
  COLORREF crColor;
  INT nShade;
  FLOAT fDepth;
} POLYGONDATA;
#endif
static_assert(sizeof(POLYGONDATA) == 64, "POLYGONDATA is a 64-byte record");
static_assert(offsetof(POLYGONDATA, nVertices) == 48 && offsetof(POLYGONDATA, crColor) == 52 &&
              offsetof(POLYGONDATA, nShade) == 56 && offsetof(POLYGONDATA, fDepth) == 60);

class CPolygonArray : public CObject {
 public:
  // The largest count whose block size fits a 32-bit signed length.
  static constexpr int kMaxPolygons = INT_MAX / static_cast<int>(sizeof(POLYGONDATA));

  CPolygonArray() = default;
  CPolygonArray(const CPolygonArray&) = delete;
  CPolygonArray& operator=(const CPolygonArray&) = delete;
  ~CPolygonArray() override;

  // Frees the old block (its records are not kept); for 0 < n <= kMaxPolygons allocates n
  // zero records. The count becomes n, or 0 when n is out of range or the block cannot be
  // had.
  void SetSize(int n);

  int GetSize() const { return m_nCount; }
  POLYGONDATA* GetData() { return m_pData; }
  const POLYGONDATA* GetData() const { return m_pData; }
  COLORREF GetDefaultColor() const { return m_crDefaultColor; }
  void SetDefaultColor(COLORREF cr) { m_crDefaultColor = cr; }
  HGLOBAL GetHandle() const { return m_hData; }

  using CObject::Serialize;
  // A DWORD count, then the records as they lie in memory; partial is not used. Loading a
  // count the stream cannot hold raises CArchiveException::endOfFile, and one whose block
  // cannot be had raises CMemoryException, before any record is read.
  virtual void Serialize(CArchive& ar, BOOL partial);

 private:
  void Free();

  POLYGONDATA* m_pData = nullptr;
  int m_nCount = 0;
  COLORREF m_crDefaultColor = 0x8000;
  HGLOBAL m_hData = 0;
};
