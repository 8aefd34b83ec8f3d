// BaseGrph: the image build of Graph and SGraph.
#include "engine/BaseGrph.h"

BOOL BaseGrph::ResetImage(int action, int cx, int cy) { return RBaseEnt::ResetImage(action, cx, cy); }

void BaseGrph::PlotSubsets(int) {}
