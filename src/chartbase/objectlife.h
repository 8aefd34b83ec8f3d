// What chart code needs of object life, held below the registry that fills it: the pin
// that keeps an object alive while a library frame (a notification, a dialog, a print job)
// uses it, and the window -> help-context map.
#pragma once

class RBaseEnt;
class CMapHWndToWord;

// Window -> 16-bit help context id; made at library start-up, null before and after.
extern CMapHWndToWord* g_mapHelpContexts;

namespace zu::life {

// Keeps an object from being deleted while a library frame uses it. A null object is allowed
// and pins nothing.
class Pin {
 public:
  explicit Pin(RBaseEnt* object);
  ~Pin();
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;
  // False once the object was ended while it was pinned: the frame must then leave it alone.
  bool Alive() const;

 private:
  RBaseEnt* object_;
};

// True while a frame pins the object.
bool IsPinned(const RBaseEnt* object);

// How an object no frame uses any more is ended (its window first, then the object).
using EndProc = void (*)(RBaseEnt* object);

// Ends the object now when nothing pins it, else when the last pin lets go.
void EndWhenFree(RBaseEnt* object, EndProc end);

}  // namespace zu::life
