// _vekorath: the Python module over AgentGame and the batched episodes. The
// readings are numpy views of the game's own tables where numpy allows
// (read-only, each keeping its game alive); the Python package around it
// (python/vekorath/) makes the environments of it.
#include <dlfcn.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <chrono>
#include <cstddef>
#include <optional>

#include "persist/save_file.h"
#include "python/src/vec_env.h"

namespace py = pybind11;

namespace {

std::string moduleFolder() {
    // The address of this very function lets dladdr find the shared object that holds it, so the
    // game's files are found from where the module was loaded and not from Python's working
    // folder.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&moduleFolder), &info) == 0 || info.dli_fname == nullptr) return "./";
    return gameFolderOf(info.dli_fname);
}

// One field of the object record: its name, offset and numpy type.
struct Field {
    const char* name;
    size_t offset;
    // The letter is written by hand and must agree with the member's size in GameObject, since the
    // view reads the raw bytes by it.
    char type;  // 'B' uint8, 'i' int32, 'f' float32
};
// The member's own name becomes the key Python sees, so renaming a field of GameObject also
// renames it for Python callers.
#define VEK_FIELD(f, t) Field{#f, offsetof(GameObject, f), t}
const Field ObjectFields[] = {
    VEK_FIELD(headingReversed, 'B'), VEK_FIELD(alive, 'B'), VEK_FIELD(firing, 'B'), VEK_FIELD(selected, 'B'),
    VEK_FIELD(thrusting, 'B'), VEK_FIELD(reserved5, 'B'), VEK_FIELD(forceField, 'i'), VEK_FIELD(maxForceField, 'i'),
    VEK_FIELD(direction, 'i'), VEK_FIELD(owner, 'i'), VEK_FIELD(damageTaken, 'i'), VEK_FIELD(maxSpeed, 'i'),
    VEK_FIELD(speedLimit, 'i'), VEK_FIELD(speed, 'i'), VEK_FIELD(attack, 'i'), VEK_FIELD(lastAttacker, 'i'),
    VEK_FIELD(heading, 'f'), VEK_FIELD(destX, 'i'), VEK_FIELD(destY, 'i'), VEK_FIELD(orderX, 'i'),
    VEK_FIELD(orderY, 'i'), VEK_FIELD(x, 'i'), VEK_FIELD(y, 'i'), VEK_FIELD(target, 'i'),
    VEK_FIELD(orderTarget, 'i'), VEK_FIELD(kind, 'B'), VEK_FIELD(buildKind, 'B'), VEK_FIELD(repeatBuild, 'B'),
    VEK_FIELD(buildProgress, 'i'), VEK_FIELD(buildTotal, 'i'), VEK_FIELD(hasZerkovanPlant, 'B'),
    VEK_FIELD(hasRhydonPlant, 'B'), VEK_FIELD(hasMoltresPlant, 'B'), VEK_FIELD(hasCloysterPlant, 'B'),
    VEK_FIELD(hasGun, 'B'), VEK_FIELD(hasLab, 'B'), VEK_FIELD(hasShield, 'B'), VEK_FIELD(hasSuperShield, 'B'),
    VEK_FIELD(factoryLevel, 'i'), VEK_FIELD(mineLevel, 'i'), VEK_FIELD(fuelRichness, 'i'),
    VEK_FIELD(ironRichness, 'i'), VEK_FIELD(fertility, 'i'), VEK_FIELD(people, 'i'), VEK_FIELD(guarding, 'B'),
    VEK_FIELD(orderTimer, 'i'), VEK_FIELD(engaged, 'B'), VEK_FIELD(guardPlanet, 'i'),
};
#undef VEK_FIELD

// Any letter other than 'B' and 'f' is taken as int32.
py::dtype dtypeOf(char type) {
    return type == 'B' ? py::dtype::of<uint8_t>() : type == 'f' ? py::dtype::of<float>() : py::dtype::of<int32_t>();
}

// A read-only view of memory the game owns, keeping owner alive.
py::array view(py::dtype dt, std::vector<py::ssize_t> shape, std::vector<py::ssize_t> strides, const void* data,
               py::handle owner) {
    // Passing an owner makes numpy refer to the memory instead of copying it, and the array holds
    // a reference to that owner for as long as it lives.
    py::array a(dt, std::move(shape), std::move(strides), data, owner);
    // An array over foreign memory starts out writable. Clearing the flag keeps Python from
    // changing the game's state past its input handlers.
    a.attr("setflags")(py::arg("write") = false);
    return a;
}

template <typename T, size_t N>
py::array tableView(const std::array<T, N>& t, py::handle owner) {
    // One dimension of N elements lying side by side, so the stride is the element's size. The
    // view shows later changes to the table too.
    return view(py::dtype::of<T>(), {static_cast<py::ssize_t>(N)}, {sizeof(T)}, t.data(), owner);
}

// A bitmap's 0x00RRGGBB pixels as (height, width, 3) RGB bytes, without a copy.
py::array rgbView(const platform::Bitmap& b, py::handle owner) {
    const py::ssize_t w = b.width(), h = b.height();
    // For the pixel 0x00112233 the bytes in memory are 33 22 11 00. Starting at byte 2 and
    // stepping by -1 reads 11, 22, 33, which is red, green, blue. A pixel is 4 bytes wide and a
    // row 4 * w.
    const auto* bytes = reinterpret_cast<const uint8_t*>(b.pixels());
    // Little-endian: blue, green, red, 0 in memory; red first by a backward step.
    return view(py::dtype::of<uint8_t>(), {h, w, 3}, {4 * w, 4, -1}, bytes + 2, owner);
}

// Latin-1 gives a character to each of the 256 byte values, so no text of the game can fail to
// decode. The decoder returns a new reference, which is stolen here so that it is not counted
// twice.
py::str latin1(const std::string& s) {
    return py::reinterpret_steal<py::str>(PyUnicode_DecodeLatin1(s.data(), static_cast<py::ssize_t>(s.size()), nullptr));
}

// The names are matched exactly, so "Left" is refused as well.
MouseButton buttonOf(const std::string& name) {
    if (name == "left") return MouseButton::Left;
    if (name == "right") return MouseButton::Right;
    if (name == "middle") return MouseButton::Middle;
    throw AgentInputError("a button is \"left\", \"right\" or \"middle\"");
}

// Fills in what the kinds of event share. The caller then sets the fields its own kind needs, such
// as the position, button or key, before handing it to AgentGame::input.
InputEvent event(InputEvent::Type type, bool shift, bool ctrl, bool alt) {
    InputEvent e;
    e.type = type;
    e.shift = ShiftState{shift, ctrl, alt};
    return e;
}

// Used when no seed is given. The value reaches the game like a chosen seed, so it can be read
// back from the seed property and used again.
uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Both limits are inclusive. Game and Batch share this check, so a single game and an episode
// accept the same screens.
void checkScreen(int w, int h) {
    if (w < 320 || h < 240 || w > 8192 || h > 8192) throw AgentInputError("a screen is 320x240 to 8192x8192");
}

// os.fspath lets path objects through as well as strings, and raises TypeError for a value that is
// not a path.
std::string pathOf(py::handle p) { return py::str(py::module_::import("os").attr("fspath")(p)); }

// A saved game given as bytes or as the path of its file; refused as the load refuses it.
void loadOf(py::handle load, std::vector<uint8_t>& bytes, std::string& path) {
    // Binary values are told apart before paths are tried. None matches neither branch and leaves
    // both outputs empty, which means a new galaxy.
    if (py::isinstance<py::bytes>(load) || py::isinstance<py::bytearray>(load) ||
        py::isinstance<py::memoryview>(load)) {
        const std::string b = py::bytes(py::reinterpret_borrow<py::object>(load));
        bytes.assign(b.begin(), b.end());
        // The check runs on empty bytes too, because further on an empty vector stands for no
        // saved game and not for a bad one.
        if (const std::string why = savedGameBytesFault(bytes); !why.empty()) throw AgentInputError(why);
    } else if (!load.is_none()) {
        path = pathOf(load);
        // An empty path would otherwise reach AgentGame as its sign for a new galaxy, and the
        // caller's load would be dropped without a word.
        if (path.empty()) throw AgentInputError("load names no file");
        if (const std::string why = savedGameFileFault(path); !why.empty()) throw AgentInputError(why);
    }
}

// Checks the screen and the save before any game is built. The result is held by a shared_ptr, the
// holder the Game class is bound with.
std::shared_ptr<AgentGame> makeGame(std::optional<uint64_t> seed, std::pair<int, int> screen, py::object load) {
    checkScreen(screen.first, screen.second);
    std::vector<uint8_t> bytes;
    std::string path;
    loadOf(load, bytes, path);
    return std::make_shared<AgentGame>(seed ? *seed : clockSeed(), screen.first, screen.second, bytes, path,
                                       moduleFolder());
}

EnvConfig configOf(const py::dict& d) {
    EnvConfig c;
    // The folder is not one of the settings: it comes from the module's own place.
    c.folder = moduleFolder();
    // Keys that are absent keep EnvConfig's defaults, and an unknown key is an error, so a
    // misspelt setting cannot pass unnoticed.
    for (auto item : d) {
        const std::string key = py::str(item.first);
        const py::handle v = item.second;
        if (key == "screen") {
            const auto wh = v.cast<std::pair<int, int>>();
            checkScreen(wh.first, wh.second);
            c.width = wh.first;
            c.height = wh.second;
        } else if (key == "step_ticks") c.stepTicks = v.cast<int>();
        else if (key == "max_ticks") c.maxTicks = v.cast<int>();
        else if (key == "entities") c.entities = v.cast<int>();
        else if (key == "reward") {
            const std::string r = py::str(v);
            if (r != "outcome" && r != "score") throw AgentInputError("reward is \"outcome\" or \"score\"");
            c.scoreReward = r == "score";
        } else if (key == "render") c.render = v.cast<bool>();
        else if (key == "record_dir") c.recordDir = v.is_none() ? std::string() : pathOf(v);
        else if (key == "load") loadOf(v, c.loadBytes, c.loadPath);
        else throw AgentInputError("unknown setting \"" + key + "\"");
    }
    // The ranges are tested after the loop, so the order of the keys does not matter.
    if (c.stepTicks < 1) throw AgentInputError("step_ticks is at least 1");
    if (c.entities < 1) throw AgentInputError("entities is at least 1");
    if (c.maxTicks < 0) throw AgentInputError("max_ticks is 0 (none) or more");
    return c;
}

// The batch's arrays, made once; every step writes into them.
class Batch {
public:
    // Builds the environments, then the numpy arrays, then the raw pointers through which the
    // worker threads fill those arrays.
    Batch(int n, int threads, const py::dict& config) {
        // These tests come before the casts to size_t further on, where a negative n would turn
        // into a huge size.
        if (n < 1) throw AgentInputError("n is at least 1");
        if (threads < 1) throw AgentInputError("threads is at least 1");
        const EnvConfig c = configOf(config);
        core_ = std::make_unique<VecEnvCore>(n, threads, c);
        // The first dimension of each array is the environment, so row k belongs to environment k.
        const py::ssize_t N = n;
        entities = py::array_t<int32_t>({N, py::ssize_t(c.entities), py::ssize_t(EntityFields)});
        count = py::array_t<int32_t>(N);
        clans = py::array_t<int32_t>({N, py::ssize_t(8), py::ssize_t(ClanFields)});
        game = py::array_t<int32_t>({N, py::ssize_t(GameFields)});
        // The masks are numpy bool arrays, so Python can index with them directly. Their elements
        // are one byte each, which is why they can be filled through uint8_t pointers below.
        kindMask = py::array_t<bool>({N, py::ssize_t(ActionKinds)});
        codeMask = py::array_t<bool>({N, py::ssize_t(CommandCodes)});
        reward = py::array_t<float>(N);
        terminated = py::array_t<bool>(N);
        truncated = py::array_t<bool>(N);
        outcome = py::array_t<int32_t>(N);
        // The typed local gives access to the pixel pointer, while the public member is a plain
        // object so that it can stay None when no frames are asked for.
        py::array_t<uint8_t> frames;
        if (c.render) {
            frames = py::array_t<uint8_t>({N, py::ssize_t(c.height), py::ssize_t(c.width), py::ssize_t(3)});
            frame = frames;
        }
        // These pointers address environment 0; VecEnvCore::at moves them on to environment k.
        // They stay valid because the arrays are members and are not replaced after this
        // constructor.
        b_.first = ObsBuffers{entities.mutable_data(), count.mutable_data(), clans.mutable_data(), game.mutable_data(),
                              reinterpret_cast<uint8_t*>(kindMask.mutable_data()),
                              reinterpret_cast<uint8_t*>(codeMask.mutable_data()),
                              c.render ? frames.mutable_data() : nullptr};
        // The steps between environments are counted in elements, not bytes. With the default 256
        // entities one environment takes 256 * 16 = 4096 values.
        b_.entities = static_cast<size_t>(c.entities) * EntityFields;
        b_.clans = 8 * ClanFields;
        b_.game = GameFields;
        b_.kindMask = ActionKinds;
        b_.codeMask = CommandCodes;
        // Widened before multiplying, so the product is computed as size_t. A 1024x768 frame takes
        // 2359296 bytes.
        b_.frame = static_cast<size_t>(c.width) * static_cast<size_t>(c.height) * 3;
        b_.reward = reward.mutable_data();
        b_.terminated = reinterpret_cast<uint8_t*>(terminated.mutable_data());
        b_.truncated = reinterpret_cast<uint8_t*>(truncated.mutable_data());
        b_.outcome = outcome.mutable_data();
        // Sized once here, so step can write by index without allocating.
        actions_.resize(static_cast<size_t>(n));
    }

    void reset(const std::vector<uint64_t>& seeds) {
        // The jobs index the seeds by environment without a check of their own, so the count has
        // to match here.
        if (static_cast<int>(seeds.size()) != core_->size()) throw AgentInputError("one seed per environment");
        // The rounds work on C++ data alone, so other Python threads may run meanwhile. Code added
        // below this line must not touch Python objects.
        py::gil_scoped_release free;
        core_->reset(seeds, b_);
    }

    // Other numeric types and layouts are converted to a contiguous int64 array on the way in. All
    // rows are checked and copied before any game moves, so a bad action in the last row leaves
    // every episode where it was.
    void step(const py::array_t<int64_t, py::array::c_style | py::array::forcecast>& a, bool autoreset) {
        if (a.ndim() != 2 || a.shape(0) != core_->size() || a.shape(1) != ActionFields)
            throw AgentInputError("actions are an (n, 5) array of kind, a, b, c, d");
        const auto r = a.unchecked<2>();
        for (py::ssize_t k = 0; k < a.shape(0); ++k) {
            int32_t v[ActionFields];
            for (py::ssize_t f = 0; f < ActionFields; ++f) {
                const int64_t x = r(k, f);
                // Tested while still 64 bits wide: 4294967297 would otherwise be cut to 1 and pass
                // as a valid value.
                if (x < INT32_MIN || x > INT32_MAX) throw AgentInputError("an action's values are 32-bit");
                v[f] = static_cast<int32_t>(x);
            }
            // Only the kind has a range here; the other four values may be any 32-bit number.
            if (v[0] < 0 || v[0] >= ActionKinds) throw AgentInputError("an action's kind is 0..7");
            // The copy lets the games read their actions without the numpy array once the
            // interpreter lock is released.
            actions_[static_cast<size_t>(k)] = Action{v[0], v[1], v[2], v[3], v[4]};
        }
        // Released after the loop, since the errors above are to be raised while the lock is held.
        py::gil_scoped_release free;
        core_->step(actions_.data(), b_, autoreset);
    }

    // The caller shares ownership, so a game fetched here stays usable after the environment moves
    // on to its next episode. An environment that has no game yet gives None.
    std::shared_ptr<AgentGame> gameOf(int k) {
        if (k < 0 || k >= core_->size()) throw py::index_error("no such environment");
        return core_->env(k).game();
    }
    std::string recordingOf(int k) { return core_->env(k).recordingPath(); }
    void close() { core_->close(); }
    int size() const { return core_->size(); }
    int threads() const { return core_->threads(); }

    py::array_t<int32_t> entities, count, clans, game, outcome;
    py::array_t<bool> kindMask, codeMask, terminated, truncated;
    py::array_t<float> reward;
    // Holds the frames array when rendering is on and None otherwise.
    py::object frame = py::none();

private:
    // Declared after the arrays and so destroyed before them: the worker threads are joined while
    // the memory they write to still exists.
    std::unique_ptr<VecEnvCore> core_;
    // Raw pointers into the arrays above; this owns nothing.
    VecBuffers b_{};
    std::vector<Action> actions_;
};

}  // namespace

PYBIND11_MODULE(_vekorath, m) {
    m.doc() = "The game's own code for agents: one game, and batches of episodes.";
    // The Python class derives from ValueError, so callers can catch bad input without knowing
    // this module's own type.
    py::register_exception<AgentInputError>(m, "InputError", PyExc_ValueError);
    py::register_exception<StartupError>(m, "StartupError", PyExc_RuntimeError);
    // The names go out as Python lists in column order, so a column can be found by its name
    // instead of a fixed number.
    m.attr("ENTITY_FIELDS") = py::cast(std::vector<std::string>(EntityFieldNames, EntityFieldNames + EntityFields));
    m.attr("CLAN_FIELDS") = py::cast(std::vector<std::string>(ClanFieldNames, ClanFieldNames + ClanFields));
    m.attr("GAME_FIELDS") = py::cast(std::vector<std::string>(GameFieldNames, GameFieldNames + GameFields));
    m.attr("ACTION_KINDS") = ActionKinds;
    m.attr("COMMAND_CODES") = CommandCodes;
    m.attr("SAVED_GAME_SIZE") = SavedGameSize;

    // The shared_ptr holder lets one game belong to Python and to an environment of a batch at
    // once.
    py::class_<AgentGame, std::shared_ptr<AgentGame>> g(m, "Game");
    g.def(py::init(&makeGame), py::arg("seed") = py::none(), py::arg("screen") = std::pair<int, int>(1024, 768),
          py::arg("load") = py::none());
    // The modifiers are keyword-only, so a row of bare booleans cannot be given in the wrong
    // order.
    g.def("mouse_move", [](AgentGame& a, int x, int y, bool shift, bool ctrl, bool alt) {
        InputEvent e = event(InputEvent::Type::MouseMove, shift, ctrl, alt);
        e.x = x;
        e.y = y;
        a.input(e);
    }, py::arg("x"), py::arg("y"), py::kw_only(), py::arg("shift") = false, py::arg("ctrl") = false,
       py::arg("alt") = false);
    // Makes the handler for a press or a release. The type is captured by value because the
    // handler outlives this call.
    auto press = [](InputEvent::Type type) {
        return [type](AgentGame& a, const std::string& button, int x, int y, bool shift, bool ctrl, bool alt,
                      bool dbl) {
            InputEvent e = event(type, shift, ctrl, alt);
            e.button = buttonOf(button);
            e.x = x;
            e.y = y;
            // Both bindings take the double argument, but a release with it set is refused instead
            // of being ignored.
            if (dbl && type != InputEvent::Type::MouseDown) throw AgentInputError("only a press is a double click");
            e.doubleClick = dbl;
            a.input(e);
        };
    };
    g.def("mouse_down", press(InputEvent::Type::MouseDown), py::arg("button"), py::arg("x"), py::arg("y"),
          py::kw_only(), py::arg("shift") = false, py::arg("ctrl") = false, py::arg("alt") = false,
          py::arg("double") = false);
    g.def("mouse_up", press(InputEvent::Type::MouseUp), py::arg("button"), py::arg("x"), py::arg("y"),
          py::kw_only(), py::arg("shift") = false, py::arg("ctrl") = false, py::arg("alt") = false,
          py::arg("double") = false);
    g.def("mouse_wheel", [](AgentGame& a, int delta) {
        InputEvent e = event(InputEvent::Type::Wheel, false, false, false);
        e.delta = delta;
        a.input(e);
    }, py::arg("delta"));
    g.def("key_down", [](AgentGame& a, int vk, bool shift, bool ctrl, bool alt) {
        InputEvent e = event(InputEvent::Type::KeyDown, shift, ctrl, alt);
        e.key = vk;
        a.input(e);
    }, py::arg("vk"), py::kw_only(), py::arg("shift") = false, py::arg("ctrl") = false, py::arg("alt") = false);
    g.def("key_up", [](AgentGame& a, int vk) {
        InputEvent e = event(InputEvent::Type::KeyUp, false, false, false);
        e.key = vk;
        a.input(e);
    }, py::arg("vk"));
    g.def("text", [](AgentGame& a, const std::string& s) {
        InputEvent e = event(InputEvent::Type::Text, false, false, false);
        e.text = s;
        a.input(e);
    }, py::arg("s"));
    g.def("send", &AgentGame::send, py::arg("line"));
    g.def("step", [](AgentGame& a, int ticks) {
        // A negative count would run no step and yet be returned as the number of steps run.
        if (ticks < 0) throw AgentInputError("ticks is 0 or more");
        // The lock is taken again when this goes out of scope, before the result is turned into a
        // Python integer.
        py::gil_scoped_release free;
        // The game is not stopped at its end here, so state()["outcome"] speaks of the last tick
        // of the call, and an ending earlier in a long call can be missed. Stepping one at a time
        // shows each.
        return a.step(ticks);
    }, py::arg("ticks") = 1);
    // Takes the Python object and not the game itself, because each view needs that object as its
    // owner.
    g.def("objects", [](py::object self) {
        const GameState& s = self.cast<AgentGame&>().state();
        py::dict d;
        const auto* base = reinterpret_cast<const uint8_t*>(s.objects.data());
        // Each array walks one field through the whole object table: the stride is a full record
        // and the start is the field's offset, so element i of every array belongs to object i.
        // The arrays follow the game as it steps; a caller who wants a snapshot copies them.
        for (const Field& f : ObjectFields)
            d[f.name] = view(dtypeOf(f.type), {MaxObjects}, {sizeof(GameObject)}, base + f.offset, self);
        return d;
    });
    // Live views like those of objects(), one per table.
    g.def("clans", [](py::object self) {
        const GameState& s = self.cast<AgentGame&>().state();
        py::dict d;
        d["clanFuel"] = tableView(s.clanFuel, self);
        d["clanIron"] = tableView(s.clanIron, self);
        d["clanFuelReserve"] = tableView(s.clanFuelReserve, self);
        d["clanFuelBurn"] = tableView(s.clanFuelBurn, self);
        d["clanCruisers"] = tableView(s.clanCruisers, self);
        d["clanPlanets"] = tableView(s.clanPlanets, self);
        return d;
    });
    // Unlike the views, this is a snapshot: its values are copied into Python objects and do not
    // change with later steps.
    g.def("state", [](AgentGame& a) {
        const GameState& s = a.state();
        py::dict d;
        d["ticks"] = a.ticks();
        d["minute"] = s.minute;
        d["hour"] = s.hour;
        d["day"] = s.day;
        d["month"] = s.month;
        d["year"] = s.year;
        d["cameraX"] = s.cameraX;
        d["cameraY"] = s.cameraY;
        d["score"] = s.score;
        d["messageText"] = latin1(s.messageText);
        d["messageTime"] = s.messageTime;
        d["statusText"] = latin1(s.statusText);
        d["selectedCount"] = s.selectedCount;
        d["focusObject"] = s.focusObject;
        d["highestObject"] = s.highestObject;
        d["hoveredCommand"] = s.hoveredCommand;
        d["mouseX"] = s.mouseX;
        d["mouseY"] = s.mouseY;
        d["tmrMainEnabled"] = s.tmrMainEnabled;
        d["tmrStartEnabled"] = s.tmrStartEnabled;
        d["gamesStarted"] = s.gamesStarted;
        const Outcome o = a.outcome();
        // An empty string stands for a game that its last tick did not end.
        d["outcome"] = o == Outcome::Victory ? "victory" : o == Outcome::Defeat ? "defeat" : "";
        return d;
    });
    g.def("fog", [](py::object self) {
        const GameState& s = self.cast<AgentGame&>().state();
        // Element [r, c] is the byte at r * 1024 + c, so [2, 5] is byte 2053.
        return view(py::dtype::of<uint8_t>(), {1024, 1024}, {1024, 1}, s.fog.data(), self);
    });
    // A frame is composed on each call, and the array then looks straight into the resulting
    // bitmap.
    g.def("frame", [](py::object self) { return rgbView(self.cast<AgentGame&>().window().composeFrame(), self); });
    // Shows the state's bitmap as it stands, without composing a frame first.
    g.def("minimap", [](py::object self) { return rgbView(self.cast<AgentGame&>().state().minimapBitmap, self); });
    g.def("save", [](AgentGame& a) {
        const std::vector<uint8_t> b = encodeSavedGame(a.state());
        // The length is passed explicitly because the data may hold zero bytes. The copy is needed
        // because the vector ends with this call.
        return py::bytes(reinterpret_cast<const char*>(b.data()), b.size());
    });
    g.def("hash", [](AgentGame& a) { return stateHash(a.state()); });
    g.def("record", [](AgentGame& a, py::object path) {
        a.record(py::str(py::module_::import("os").attr("fspath")(path)));
    }, py::arg("path"));
    // Closing twice does nothing more. After it, input, step and record raise InputError.
    g.def("close", &AgentGame::finish);
    g.def("__enter__", [](py::object self) { return self; });
    // Returns None, so an exception raised inside the with block goes on to the caller after the
    // game has been finished.
    g.def("__exit__", [](AgentGame& a, py::args) { a.finish(); });
    g.def_property_readonly("ticks", &AgentGame::ticks);
    g.def_property_readonly("seed", &AgentGame::seed);
    g.def_property_readonly("recording", &AgentGame::recording);

    // The array attributes hand out the same arrays each time and step overwrites them in place,
    // so an observation to be kept must be copied. The figures are called game_figures because
    // game is already the method that returns an environment's game.
    py::class_<Batch>(m, "Batch")
        .def(py::init<int, int, const py::dict&>(), py::arg("n"), py::arg("threads"), py::arg("config"))
        .def("reset", &Batch::reset, py::arg("seeds"))
        .def("step", &Batch::step, py::arg("actions"), py::arg("autoreset") = true)
        .def("game", &Batch::gameOf, py::arg("k"))
        .def("recording", &Batch::recordingOf, py::arg("k"))
        .def("close", &Batch::close)
        .def_property_readonly("size", &Batch::size)
        .def_property_readonly("threads", &Batch::threads)
        .def_readonly("entities", &Batch::entities)
        .def_readonly("count", &Batch::count)
        .def_readonly("clans", &Batch::clans)
        .def_readonly("game_figures", &Batch::game)
        .def_readonly("kind_mask", &Batch::kindMask)
        .def_readonly("code_mask", &Batch::codeMask)
        .def_readonly("reward", &Batch::reward)
        .def_readonly("terminated", &Batch::terminated)
        .def_readonly("truncated", &Batch::truncated)
        .def_readonly("outcome", &Batch::outcome)
        .def_readonly("frame", &Batch::frame);
}
