// The exported object calls that code below the exported interface needs (the maximize
// window makes, loads and adjusts a copy of a chart through them). The interface fills this
// table at library start-up; an empty entry means the call is not available.
#pragma once

#include <zodorodu_types.h>

#include <cstdint>

namespace zu::chartbase {

struct ObjectCalls {
  int32_t (*create)(int32_t type, uint32_t style, const RECT* rect, HWND parent, int32_t id) = nullptr;
  int32_t (*destroy)(int32_t object) = nullptr;
  int32_t (*load)(int32_t object, HGLOBAL* block) = nullptr;
  int32_t (*nset)(int32_t object, int32_t property, int32_t value) = nullptr;
  int32_t (*nget)(int32_t object, int32_t property) = nullptr;
  int32_t (*reinitialize)(int32_t object) = nullptr;
  int32_t (*resetimage)(int32_t object, int32_t width, int32_t height) = nullptr;
};

void SetObjectCalls(const ObjectCalls& calls);
const ObjectCalls& GetObjectCalls();

}  // namespace zu::chartbase
