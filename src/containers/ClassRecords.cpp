// The run-time class records of the containers and the one static initializer that links
// them into the framework's class list when the library is loaded.
#include "containers/CHotSpotArray.h"
#include "containers/CMapHWndToPtr.h"
#include "containers/CMapHWndToWord.h"
#include "containers/CRectArray.h"
#include "containers/NCDoubleArray.h"
#include "containers/NCFloatArray.h"
#include "containers/NCUIntArray.h"

IMPLEMENT_SERIAL(NCFloatArray, CObject, 0)
IMPLEMENT_SERIAL(NCDoubleArray, CObject, 0)
IMPLEMENT_SERIAL(NCUIntArray, CObject, 0)
IMPLEMENT_DYNAMIC(CMapHWndToWord, CObject)
IMPLEMENT_DYNAMIC(CMapHWndToPtr, CObject)
IMPLEMENT_DYNAMIC(CHotSpotArray, CObject)
IMPLEMENT_DYNAMIC(CRectArray, CObject)

namespace {

struct LinkContainerClasses {
  LinkContainerClasses() {
    AfxClassInit(RUNTIME_CLASS(NCFloatArray));
    AfxClassInit(RUNTIME_CLASS(NCDoubleArray));
    AfxClassInit(RUNTIME_CLASS(NCUIntArray));
    AfxClassInit(RUNTIME_CLASS(CMapHWndToWord));
    AfxClassInit(RUNTIME_CLASS(CMapHWndToPtr));
    AfxClassInit(RUNTIME_CLASS(CHotSpotArray));
    AfxClassInit(RUNTIME_CLASS(CRectArray));
  }
} g_linkContainerClasses;

}  // namespace
