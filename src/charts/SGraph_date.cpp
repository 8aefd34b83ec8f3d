// SGraph: the date/time X axis and its date arithmetic.
#include "charts/SGraph.h"

void SGraph::DrawDateXAxis(int) { ZU_NOT_BUILT("SGraph date/time X axis"); }
void SGraph::AddTimeToDate(int, int, int, ZUDateTime*) { ZU_NOT_BUILT("SGraph date arithmetic"); }
void SGraph::AlignDateToUnit(int, ZUDateTime*) { ZU_NOT_BUILT("SGraph date arithmetic"); }
void SGraph::StepDateByUnit(int, double*, ZUDateTime*) { ZU_NOT_BUILT("SGraph date arithmetic"); }
