#pragma once
// Windows of other subsystems that the menu commands open, until their own headers land.
// Shows the colour chooser "Choose Colors..." (not modal).
void ShowColorWindow();
// Shows the ball transparency window "Ball Transparency" (not modal).
void ShowTransparencyWindow();
