#pragma once

namespace Brisko::UIs {

/// Mouse buttons as the gesture handlers tell them apart.
enum class MouseButton {
    None = 0,
    Left = 1,
    Right = 2,
    Middle = 3,
    XButton1 = 4,
    XButton2 = 5,
};

/// One pointer event of a gesture, in the model the gesture handlers expect: the first button down
/// is the press, later button changes are moves, the last button up is the one release.
struct PointerArgs {
    bool IsLeftButtonPressed = false;
    bool IsMiddleButtonPressed = false;
    bool IsRightButtonPressed = false;
    /// On a release: the button that began the gesture.
    MouseButton InitialPressMouseButton = MouseButton::None;
};

}
