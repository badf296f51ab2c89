#pragma once
// The bird fly-by of the opening and of play, on the main window's two birds: birdsfly starts one
// (the birds' call, the step length, the start poses); StepBirds moves both one step and is true
// once they have passed and been parked out of sight.
class Window1;

namespace view {

void birdsfly(class Window1& w);
bool StepBirds(class Window1& w);

}  // namespace view
