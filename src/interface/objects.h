// What the registry and the accessors need to know about the chart classes, in one place:
// which class a type code builds, and the object's window.
#pragma once

#include <zodorodu_types.h>

#include <memory>

class RBaseEnt;
class BaseGrph;
class Graph;
class SGraph;
class PGraph;
class PieChart;
class SGraph3D;

namespace zu::objects {

bool IsObjectType(int32_t code);

// A new object of the class of a type code (construction only, no defaults applied), or null.
std::unique_ptr<RBaseEnt> NewObject(int32_t code);

// The object's type code (its type word, zero-extended).
int32_t TypeOf(const RBaseEnt& o);

// The graph engine part of a Graph, SGraph or PGraph, else null.
BaseGrph* AsGraphEngine(RBaseEnt& o);
PieChart* AsPie(RBaseEnt& o);
SGraph3D* As3D(RBaseEnt& o);

bool HasWindow(const RBaseEnt& o);
// Creates the object's child window; answers the window handle, or 0.
HWND CreateObjectWindow(RBaseEnt& o, uint32_t dwStyle, const RECT& rect, HWND parent, int32_t nID);
// Destroys the object's window, when it has one that still exists.
void DestroyObjectWindow(RBaseEnt& o);
// Width and height of the client rectangle; 0 x 0 without a window.
void ClientSize(const RBaseEnt& o, float& width, float& height);

}  // namespace zu::objects
