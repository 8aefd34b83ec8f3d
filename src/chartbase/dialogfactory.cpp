/*
 * Keeps one shared table with empty entries until SetDialogFactory overwrites it whole; readers
 * get a reference.
 */
#include "chartbase/dialogfactory.h"

namespace zu::chartbase {

namespace {
DialogFactory& Table() {
  static DialogFactory table;
  return table;
}
}  // namespace

void SetDialogFactory(const DialogFactory& factory) { Table() = factory; }

const DialogFactory& GetDialogFactory() { return Table(); }

}  // namespace zu::chartbase
