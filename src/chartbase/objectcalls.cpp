/*
 * Holds one shared table; a reference from GetObjectCalls also sees what SetObjectCalls copies in
 * later.
 */
#include "chartbase/objectcalls.h"

namespace zu::chartbase {

namespace {
ObjectCalls& Table() {
  static ObjectCalls table;
  return table;
}
}  // namespace

void SetObjectCalls(const ObjectCalls& calls) { Table() = calls; }

const ObjectCalls& GetObjectCalls() { return Table(); }

}  // namespace zu::chartbase
