#pragma once
// Page "GradMinute": what the page's wiring needs of its conversion file.

class TForm1;

namespace cf {

// Watches which of the decimal and gon fields the user typed in last (called
// once from the page's wiring for each new window).
void GradMinuteGetipptVerbinden(TForm1* f);

// After a rounding change: a gon value typed beside the angle of a result
// shows as typed, in the new format.
void GradMinuteGerundet();

}  // namespace cf
