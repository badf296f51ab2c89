#pragma once
// The colour and transparency windows that the menu commands open; defined with the windows
// themselves (appearance/).
// Shows the colour chooser "Choose Colors..." (not modal).
void ShowColorWindow();
// Shows the ball transparency window "Ball Transparency" (not modal).
void ShowTransparencyWindow();
