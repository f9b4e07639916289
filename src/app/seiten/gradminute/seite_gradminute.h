#pragma once
// Page "GradMinute": what the page's wiring needs of its conversion file.

class TForm1;

namespace cf {

// Watches which of the decimal and gon fields the user typed in last (called
// once from the page's wiring for each new window).
void GradMinuteGetipptVerbinden(TForm1* f);

}  // namespace cf
