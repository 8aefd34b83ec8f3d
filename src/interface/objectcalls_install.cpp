/*
 * Hands the chart base the addresses of seven exported object calls, so that it can reach them
 * through a table at run time.
 */
#include "interface/objectcalls_install.h"

#include <zodorodu.h>

#include "chartbase/objectcalls.h"

namespace zu::app {

void InstallObjectCalls() {
  zu::chartbase::ObjectCalls calls;
  calls.create = &ZUcreate;
  calls.destroy = &ZUdestroy;
  calls.load = &ZUload;
  calls.nset = &ZUnset;
  calls.nget = &ZUnget;
  calls.reinitialize = &ZUreinitialize;
  calls.resetimage = &ZUresetimage;
  zu::chartbase::SetObjectCalls(calls);
}

}  // namespace zu::app
