// Real SDL_Event structs through the translator, without opening a window: keys by place and
// by letter, the mouse and fingers mapped onto the canvas, game controllers plugged in and
// out (also ones that do not exist).
#include "InputScene.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// SDL_Event is a union whose members all begin with the type, so the type set first survives
// filling in `key`. The scancode says where the key sits and the keycode what it types; they are
// separate parameters so that a test can make them disagree.
SDL_Event KeyEv(Uint32 type, SDL_Scancode code, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Positions are whole window pixels, not canvas units. A `which` of 0 stands for an ordinary
// mouse; passing SDL_TOUCH_MOUSEID makes the event a copy of a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's pixels.
// The default touch id just has to differ from SDL_MOUSE_TOUCHID, which marks a copy of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event PadButtonEv(Uint32 type, SDL_JoystickID which, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = which;
    e.cbutton.button = button;
    return e;
}

// Sticks run from -32768 to 32767, while triggers rest at 0 and go up to 32767.
SDL_Event PadAxisEv(SDL_JoystickID which, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// `which` changes meaning with the type: for an added device it is an index into SDL's current
// list, for a removed one it is the instance id that button and axis events also carry.
SDL_Event DeviceEv(Uint32 type, Sint32 which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}

} // namespace

TEST(SdlTranslation, KeysByPlaceAndByLetter) {
    const struct {
        const char* name;
        SDL_Scancode code;
        SDL_Keycode sym;
        // What HandleSdlEvent should return for the key going down.
        bool used;
        // Steering is given as a sign, -1 for left and 0 for none, so the table does not depend on
        // how far the wheel gets in one frame.
        float throttle, steerSign;
        Action action; // checked when `isAction`
        bool isAction;
    } cases[] = {
        {"W", SDL_SCANCODE_W, SDLK_w, true, 1, 0, {}, false},
        {"up arrow", SDL_SCANCODE_UP, SDLK_UP, true, 1, 0, {}, false},
        // On a French keyboard the key in A's place types q: it still steers left.
        {"A's place typing q", SDL_SCANCODE_A, SDLK_q, true, 0, -1, {}, false},
        // ...and the key in Q's place types a: the left indicator.
        {"Q's place typing a", SDL_SCANCODE_Q, SDLK_a, true, 0, 0, Action::LeftIndicator, true},
        // Letters chosen for their meaning follow what is printed on the key.
        {"h anywhere", SDL_SCANCODE_J, SDLK_h, true, 0, 0, Action::Horn, true},
        {"c", SDL_SCANCODE_C, SDLK_c, true, 0, 0, Action::Camera, true},
        {"phone back button", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, true, 0, 0, Action::Pause, true},
        {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true, 0, 0, Action::Pause, true},
        {"an unused key", SDL_SCANCODE_F5, SDLK_F5, false, 0, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::InputScene t;
        const SDL_Event down = KeyEv(SDL_KEYDOWN, c.code, c.sym);
        EXPECT_EQ(t.input.HandleSdlEvent(&down), c.used);
        t.Frames(1);
        EXPECT_EQ(t.controls().throttle, c.throttle);
        EXPECT_EQ(t.controls().steer > 0   ? 1.0f
                  : t.controls().steer < 0 ? -1.0f
                                           : 0.0f,
                  c.steerSign);
        // A driving key expects 0, so it must not set off an action as well. Comparing the whole
        // mask also catches an extra action beside the wanted one.
        const std::uint32_t wantPressed = c.isAction ? InputActions::Bit(c.action) : 0;
        EXPECT_EQ(t.actions().pressed, wantPressed);
        const SDL_Event up = KeyEv(SDL_KEYUP, c.code, c.sym);
        t.input.HandleSdlEvent(&up);
        t.Frames(1);
        EXPECT_EQ(t.controls().throttle, 0.0f);
        // Looks at `held` rather than `pressed`, since a key that stayed stuck would show there.
        EXPECT_EQ(t.actions().held, 0u);
    }
}

TEST(SdlTranslation, KeyRepeatsDoNotToggleReverse) {
    test::InputScene t;
    const SDL_Event down = KeyEv(SDL_KEYDOWN, SDL_SCANCODE_R, SDLK_r);
    const SDL_Event again = KeyEv(SDL_KEYDOWN, SDL_SCANCODE_R, SDLK_r, true);
    t.input.HandleSdlEvent(&down);
    t.Frames(1);
    t.input.HandleSdlEvent(&again);
    t.Frames(1);
    t.input.HandleSdlEvent(&again);
    t.Frames(1);
    EXPECT_TRUE(t.controls().reverseGear);
}

// A 1920x1080 window shows the canvas at 1.5x; a 2000x1080 one letterboxes it 40 px in.
TEST(SdlTranslation, MouseAndFingersLandOnTheCanvas) {
    // The canvas point is the window point less the offset, divided by the scale. Letterboxed:
    // (190 - 40) / 1.5 = 100 and 300 / 1.5 = 200. The finger's fractions are of the whole window,
    // bars included, whose width is 1280 * 1.5 + 2 * 40 = 2000.
    const struct {
        const char* name;
        float scale, offsetX, offsetY;
        int mouseX, mouseY;
        float fingerX, fingerY;
        glm::vec2 canvas;
    } cases[] = {
        {"same size", 1, 0, 0, 640, 360, 0.5f, 0.5f, {640, 360}},
        {"scaled up", 1.5f, 0, 0, 960, 540, 0.5f, 0.5f, {640, 360}},
        {"letterboxed", 1.5f, 40, 0, 40 + 150, 300, 190.0f / 2000, 300.0f / 1080, {100, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> clicks;
        test::InputScene t([&](Scene& s) {
            // A 4x4 button centred on the expected point, so a mapping that is off by more than 2
            // canvas units misses it.
            auto& b = test::AddButton(s, "Target", c.canvas - glm::vec2(2), {4, 4});
            b.AddListener("Target", [&] { clicks.push_back("mouse or finger"); });
        });
        // Has to come before the events, so that their positions are converted with this case's
        // scale and offsets.
        t.input.SetCanvasTransform(c.scale, c.offsetX, c.offsetY);
        EXPECT_EQ(t.input.WindowToCanvas({float(c.mouseX), float(c.mouseY)}), c.canvas);
        const SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, c.mouseX, c.mouseY);
        const SDL_Event release = MouseButton(SDL_MOUSEBUTTONUP, c.mouseX, c.mouseY);
        EXPECT_TRUE(t.input.HandleSdlEvent(&press));
        EXPECT_TRUE(t.input.HandleSdlEvent(&release));
        t.Frames(1);
        EXPECT_EQ(clicks.size(), 1u);

        const SDL_Event fingerDown = Finger(SDL_FINGERDOWN, 9, c.fingerX, c.fingerY);
        const SDL_Event fingerUp = Finger(SDL_FINGERUP, 9, c.fingerX, c.fingerY);
        EXPECT_TRUE(t.input.HandleSdlEvent(&fingerDown));
        EXPECT_TRUE(t.input.HandleSdlEvent(&fingerUp));
        t.Frames(1);
        // The count goes on from the mouse click, so the finger must add exactly one more on the
        // same button.
        EXPECT_EQ(clicks.size(), 2u);
    }
}

// SDL copies touches into mouse events and the mouse into touches; each press counts once.
TEST(SdlTranslation, CopiesSdlMakesOfTouchesAndTheMouseAreSkipped) {
    int clicks = 0;
    test::InputScene t([&](Scene& s) {
        test::AddButton(s, "Target", {600, 300}, {100, 100}).AddListener("T", [&] { ++clicks; });
    });
    // The first two pairs are copies, known by their special ids. The last pair comes from a real
    // mouse but uses the right button, which is not taken as a pointer press. All of them aim
    // inside the button, so any that got through would click it.
    const SDL_Event copies[] = {
        MouseButton(SDL_MOUSEBUTTONDOWN, 650, 350, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseButton(SDL_MOUSEBUTTONUP, 650, 350, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 1, 650.0f / 1280, 350.0f / 720, SDL_MOUSE_TOUCHID),
        Finger(SDL_FINGERUP, 1, 650.0f / 1280, 350.0f / 720, SDL_MOUSE_TOUCHID),
        MouseButton(SDL_MOUSEBUTTONDOWN, 650, 350, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONUP, 650, 350, SDL_BUTTON_RIGHT),
    };
    for (const SDL_Event& e : copies) {
        // False tells the caller that the event was not used.
        EXPECT_FALSE(t.input.HandleSdlEvent(&e));
    }
    t.Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST(SdlTranslation, ControllerButtonsAndAxes) {
    test::InputScene t;
    // All five events carry instance id 4. The test never calls OpenSdlDevices, so the state has
    // to be built from the events themselves.
    const SDL_Event events[] = {
        PadAxisEv(4, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
        PadAxisEv(4, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384),
        PadAxisEv(4, SDL_CONTROLLER_AXIS_LEFTX, -32768),
        PadButtonEv(SDL_CONTROLLERBUTTONDOWN, 4, SDL_CONTROLLER_BUTTON_Y),
        PadButtonEv(SDL_CONTROLLERBUTTONDOWN, 4, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
    };
    for (const SDL_Event& e : events) {
        EXPECT_TRUE(t.input.HandleSdlEvent(&e));
    }
    t.Frames(1);
    EXPECT_EQ(t.controls().throttle, 1.0f);
    // The trigger has a dead zone of 0.05 and the rest is stretched back to the full range: 16384
    // / 32767 is about 0.500, and (0.500 - 0.05) / 0.95 is about 0.474.
    EXPECT_NEAR(t.controls().brake, (16384.0f / 32767 - 0.05f) / 0.95f, 1e-4f);
    // -32768 / 32767 is slightly below -1, yet the result must be exactly -1.
    EXPECT_EQ(t.controls().steer, -1.0f);
    EXPECT_EQ(t.actions().pressed,
              InputActions::Bit(Action::Horn) | InputActions::Bit(Action::RightIndicator));

    // Unplugged while held: its buttons and axes let go.
    const SDL_Event removed = DeviceEv(SDL_CONTROLLERDEVICEREMOVED, 4);
    EXPECT_TRUE(t.input.HandleSdlEvent(&removed));
    t.Frames(1);
    EXPECT_EQ(t.input.devices().gamepadCount(), 0);
    EXPECT_EQ(t.controls().throttle, 0.0f);
    EXPECT_EQ(t.controls().steer, 0.0f);
    // No button-up event was sent, so the release has to come from the removal itself.
    EXPECT_TRUE(t.actions().wasReleased(Action::Horn));
    EXPECT_FALSE(t.actions().isHeld(Action::Horn));
}

// A device-added event for an index with no device behind it, with SDL's controller
// subsystem not started and started: nothing is opened and nothing breaks.
TEST(SdlTranslation, HotPlugOfADeviceThatIsNotThere) {
    // The run without SDL goes first, while this test has not yet started the subsystems.
    for (bool startSdl : {false, true}) {
        SCOPED_TRACE(startSdl ? "subsystems started" : "SDL not started");
        test::InputScene t;
        if (startSdl) {
            t.input.OpenSdlDevices(); // may fail on a machine without joystick support
        }
        // Always past the end of the list: 7 with no joystick, 9 with two. SDL_NumJoysticks is
        // asked only when the subsystem is running.
        const int missing = SDL_WasInit(SDL_INIT_GAMECONTROLLER) ? SDL_NumJoysticks() + 7 : 7;
        const SDL_Event added = DeviceEv(SDL_CONTROLLERDEVICEADDED, missing);
        EXPECT_TRUE(t.input.HandleSdlEvent(&added));
        // The return value is left unchecked here; what matters is that the state below stays
        // empty.
        const SDL_Event negative = DeviceEv(SDL_CONTROLLERDEVICEADDED, -1);
        t.input.HandleSdlEvent(&negative);
        // An instance id that was never added, so there is nothing to close.
        const SDL_Event removed = DeviceEv(SDL_CONTROLLERDEVICEREMOVED, 12345);
        EXPECT_TRUE(t.input.HandleSdlEvent(&removed));
        t.Frames(2);
        EXPECT_EQ(t.input.devices().gamepadCount(), 0);
        EXPECT_EQ(t.controls(), DrivingControls{});
    }
    // Checked after the loop because each InputScene is destroyed at the end of its pass, and that
    // is when the subsystems are stopped.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        << "the facility stops the subsystems it started";
}

TEST(SdlTranslation, LosingWindowFocusLetsGo) {
    test::InputScene t;
    const SDL_Event w = KeyEv(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w);
    t.input.HandleSdlEvent(&w);
    t.Frames(1);
    // Stops the test if the key never took effect, since the zero at the end would then prove
    // nothing.
    ASSERT_EQ(t.controls().throttle, 1.0f);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up for W is ever sent, so the focus event alone must release it.
    EXPECT_TRUE(t.input.HandleSdlEvent(&lost));
    t.Frames(1);
    EXPECT_EQ(t.controls().throttle, 0.0f);
}
