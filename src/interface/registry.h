// The object registry: the handle a host names an object by, mapped to the chart object.
//
// Windowless objects are numbered 1 .. 32000; windowed objects are registered under their
// window handle, which the window layer never hands out in that range. The registry owns
// its objects. An object in use by a library frame (a notification, a dialog, a print job)
// is pinned with Busy: destroying it meanwhile only unregisters it, and it is deleted when
// the last frame lets go.
#pragma once

#include <zodorodu_types.h>

#include <cstddef>
#include <cstdint>

#include "chartbase/objectlife.h"
#include "interface/chartapp.h"

class RBaseEnt;

namespace zu::registry {

// The object of a handle, or null; sends no message.
RBaseEnt* Find(int32_t hObject);

// The object of a handle; an unregistered handle sends debug message 50009 and gives null.
RBaseEnt* Lookup(int32_t hObject);

// The handle an object is registered under, or 0.
int32_t HandleOf(const RBaseEnt* object);

// Number of registered objects.
std::size_t Count();

// Keeps an object from being deleted while a library frame uses it (see chartbase/objectlife.h).
using Busy = zu::life::Pin;

// An exported call's frame on a registered object: the library started, the object looked
// up (an unknown handle sends 50009) and pinned meanwhile, so that a host destroying it from a
// dialog's or a notification's handler only unregisters it. A missing object and any
// exception give the failure result.
template <class Result, class Op>
Result WithObject(int32_t hObject, Result failure, Op op) {
  return zu::app::Exported(failure, [&]() -> Result {
    RBaseEnt* o = Lookup(hObject);
    if (!o) return failure;
    Busy busy(o);
    return op(*o);
  });
}

// True while a frame pins the object.
bool IsBusy(const RBaseEnt* object);

// Deletes every registered object (library shut-down); answers how many there were.
std::size_t DestroyAll();

// The windowless number the next windowless object would get, or 0 when none is free.
int32_t NextWindowlessHandle();

}  // namespace zu::registry
