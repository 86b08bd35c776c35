#pragma once

namespace kw::forms {
class Control;
}

namespace kw::test {

// A user's click at the centre of a control: whatever is on top there takes it. False when
// the control is not on screen.
bool clickAt(forms::Control &c);

} // namespace kw::test
