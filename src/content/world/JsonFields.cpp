/*
 * Reads typed values out of one JSON object and words the first problem met as a sentence for
 * whoever edits the data file. The typed readers fetch their field through Get, check its type and
 * limits, and only then convert it, since converting the wrong JSON type throws. A bad value goes
 * through Wrong to Fail, which stores the message in error_, and the caller gets a fallback or an
 * empty list. Once ok() is false, later reads return their fallbacks quietly and the stored
 * message stays, so a caller can read a whole object and check ok() once at the end.
 */
#include "content/world/JsonFields.h"

#include <algorithm>
#include <cmath>

namespace brindor::world {

namespace {

// The value as JSON text for an error message, held to 40 bytes (37 and the dots) so that a large
// array or object does not swamp it.
std::string Shown(const nlohmann::json& v) {
    std::string s = v.dump();
    if (s.size() > 40) {
        s = s.substr(0, 37) + "...";
    }
    return s;
}

std::string Range(float min, float max) {
    auto text = [](float v) {
        std::string s = std::to_string(v);
        // std::to_string writes six decimals, so 0.5 comes as "0.500000" and leaves as "0.5". The
        // point stops the trimming before the whole part: 20000 becomes "20000." here, and the
        // next step drops the point.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') {
            s.pop_back();
        }
        return s;
    };
    return "from " + text(min) + " to " + text(max);
}

// No place or size in a data file reaches beyond the largest world there can be (world.json's
// "size" is at most 20 km): a node a thousand kilometres out would make the physics and the
// drawing grids reach for all of it.
constexpr float kMaxMetres = 20000;

// [x, z], both finite numbers within the largest world.
bool InWorld(const nlohmann::json& p) {
    // The tests run in this order because size and element access mean nothing until the value is
    // known to be an array, and get<double> throws on anything but a number.
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        return false;
    }
    const double x = p[0].get<double>(), z = p[1].get<double>();
    return std::abs(x) <= kMaxMetres && std::abs(z) <= kMaxMetres;
}

} // namespace

std::string Quoted(const std::string& text) {
    constexpr std::size_t kMax = 40;
    if (text.size() <= kMax) {
        return "\"" + text + "\"";
    }
    // Cut between characters, not inside one (UTF-8's continuation bytes are 10xxxxxx).
    std::size_t cut = kMax - 3;
    // text[cut] is the first byte left out. If a two-byte character fills bytes 36 and 37, cut
    // starts at 37 on its second byte, steps back to 36, and the whole character is dropped.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "\"" + text.substr(0, cut) + "...\"";
}

// Strips the library's "[json.exception...] " tag from the message, and for a number too large to
// hold rebuilds the message with a line number found by searching `text`, which must therefore be
// the same text that was parsed.
std::string JsonParseProblem(const nlohmann::json::exception& e, const std::string& text) {
    std::string what = e.what();
    if (const auto tag = what.find("] ");
        what.rfind("[json.exception", 0) == 0 && tag != std::string::npos) {
        what.erase(0, tag + 2);
    }
    // "number overflow parsing '1e400'": the parser does not say where; the first place the
    // number stands is where it is.
    const auto open = what.find('\'');
    const auto close = what.rfind('\'');
    // 406 is the library's id for number overflow. The test on close wants at least one character
    // between the quotes, as an empty search text would match at the start of the file.
    if (e.id == 406 && open != std::string::npos && close > open + 1) {
        const std::string number = what.substr(open + 1, close - open - 1);
        if (const auto at = text.find(number); at != std::string::npos) {
            const auto line = 1 + std::count(text.begin(), text.begin() + long(at), '\n');
            what = "line " + std::to_string(line) + ": the number " + number.substr(0, 40) +
                   " is too large for any number the game reads";
        }
    }
    constexpr std::size_t kMax = 160;
    if (what.size() > kMax) {
        what = what.substr(0, kMax - 3) + "...";
    }
    return what;
}

FieldReader::FieldReader(const nlohmann::json& value, std::string file, std::string object)
    : value_(value), file_(std::move(file)), object_(std::move(object)) {
    // Failing here also keeps Get from calling find on a value that is not an object, as Get
    // returns early once ok() is false. The message uses the members because the parameters have
    // been moved from.
    if (!value_.is_object()) {
        error_ =
            file_ + ": " + object_ + " must be an object in braces, not " + Shown(value_) + ".";
    }
}

// A field written as null counts as present here, while Get treats it as absent.
bool FieldReader::Has(const char* field) const {
    return value_.is_object() && value_.contains(field);
}

const nlohmann::json& FieldReader::Raw(const char* field) const {
    // The returned reference has to outlive the call, so a missing field yields one shared null
    // value. No error is recorded for it.
    static const nlohmann::json none;
    return Has(field) ? value_[field] : none;
}

// Takes over the error of a reader used for a nested part, unless this one already holds an error
// of its own.
void FieldReader::Adopt(const FieldReader& part) {
    if (ok() && !part.ok()) {
        error_ = part.error_;
    }
}

void FieldReader::Fail(const char* field, const std::string& problem) {
    if (ok()) {
        error_ = file_ + ": " + object_ + ", field \"" + field + "\": " + problem;
    }
}

void FieldReader::FailObject(const std::string& problem) {
    if (ok()) {
        error_ = file_ + ": " + object_ + " " + problem;
    }
}

void FieldReader::Wrong(const char* field, const std::string& wanted, const nlohmann::json& got) {
    Fail(field, "must be " + wanted + ", not " + Shown(got) + ".");
}

// Null comes back in three cases: an earlier error, a missing field, or a field written as null.
// Only a required field in the last two records an error, so callers can answer null with their
// fallback without asking why.
const nlohmann::json* FieldReader::Get(const char* field, bool required) {
    if (!ok()) {
        return nullptr;
    }
    auto it = value_.find(field);
    if (it == value_.end() || it->is_null()) {
        if (required) {
            FailObject("has no field \"" + std::string(field) + "\", which it needs.");
        }
        return nullptr;
    }
    return &*it;
}

std::string FieldReader::String(const char* field, const std::string& fallback, bool required) {
    const nlohmann::json* v = Get(field, required);
    if (!v) {
        return fallback;
    }
    if (!v->is_string()) {
        Wrong(field, "text in quotes", *v);
        return fallback;
    }
    return v->get<std::string>();
}

float FieldReader::Number(const char* field, float fallback, float min, float max, bool required) {
    const nlohmann::json* v = Get(field, required);
    if (!v) {
        return fallback;
    }
    if (!v->is_number()) {
        Wrong(field, "a number " + Range(min, max), *v);
        return fallback;
    }
    const double d = v->get<double>();
    // Both comparisons are false for NaN, so isfinite is what turns it away. The limits are tested
    // on the double, before narrowing to float.
    if (!std::isfinite(d) || d < min || d > max) {
        Wrong(field, "a number " + Range(min, max), *v);
        return fallback;
    }
    return static_cast<float>(d);
}

int FieldReader::Whole(const char* field, int fallback, int min, int max, bool required) {
    const nlohmann::json* v = Get(field, required);
    if (!v) {
        return fallback;
    }
    // A number written as 3.0 is stored as floating point and refused, even though its value is
    // whole.
    const bool whole = v->is_number_integer() || v->is_number_unsigned();
    // Compared as long long so that 3000000000 is seen as too large instead of being narrowed to
    // int first.
    if (!whole || v->get<long long>() < min || v->get<long long>() > max) {
        Wrong(field, "a whole number " + Range(float(min), float(max)), *v);
        return fallback;
    }
    return v->get<int>();
}

bool FieldReader::Flag(const char* field, bool fallback) {
    const nlohmann::json* v = Get(field, false);
    if (!v) {
        return fallback;
    }
    if (!v->is_boolean()) {
        Wrong(field, "true or false", *v);
        return fallback;
    }
    return v->get<bool>();
}

glm::vec2 FieldReader::Point(const char* field, glm::vec2 fallback, bool required) {
    const nlohmann::json* v = Get(field, required);
    if (!v) {
        return fallback;
    }
    if (!InWorld(*v)) {
        Wrong(field, "two numbers [x, z] in metres, each " + Range(-kMaxMetres, kMaxMetres), *v);
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

glm::vec3 FieldReader::Size(const char* field, glm::vec3 fallback) {
    const nlohmann::json* v = Get(field, false);
    if (!v) {
        return fallback;
    }
    // Two numbers leave the height out: [4, 6] gives (4, 0, 6). A written 0 is refused, so that
    // form is how a file leaves the height unset.
    bool good = v->is_array() && (v->size() == 2 || v->size() == 3);
    for (std::size_t i = 0; good && i < v->size(); ++i) {
        good =
            (*v)[i].is_number() && (*v)[i].get<double>() > 0 && (*v)[i].get<double>() <= kMaxMetres;
    }
    if (!good) {
        // The limit is cut from Range's own text, so it is formatted alike: "from 0 to 20000"
        // after its last space leaves "20000".
        Wrong(field,
              "[width, depth] or [width, height, depth] in metres, all above 0 and at most " +
                  Range(0, kMaxMetres).substr(Range(0, kMaxMetres).rfind(' ') + 1),
              *v);
        return fallback;
    }
    if (v->size() == 2) {
        return {(*v)[0].get<float>(), 0, (*v)[1].get<float>()};
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

glm::vec3 FieldReader::Colour(const char* field, glm::vec3 fallback) {
    const nlohmann::json* v = Get(field, false);
    if (!v) {
        return fallback;
    }
    // While `good` is false the loop does not run, so elements are never indexed in a value that
    // is not an array of three. Both 0 and 1 are allowed.
    bool good = v->is_array() && v->size() == 3;
    for (std::size_t i = 0; good && i < 3; ++i) {
        good = (*v)[i].is_number() && (*v)[i].get<double>() >= 0 && (*v)[i].get<double>() <= 1;
    }
    if (!good) {
        Wrong(field, "a colour [red, green, blue], each from 0 to 1", *v);
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

// All or nothing: one entry that is not text empties the result. A required list may still be
// written as [], which gives an empty result without an error, so only ok() tells the two apart.
std::vector<std::string> FieldReader::Strings(const char* field, bool required) {
    std::vector<std::string> out;
    const nlohmann::json* v = Get(field, required);
    if (!v) {
        return out;
    }
    bool good = v->is_array();
    for (std::size_t i = 0; good && i < v->size(); ++i) {
        good = (*v)[i].is_string();
    }
    if (!good) {
        Wrong(field, "a list of names in quotes", *v);
        return out;
    }
    for (const auto& s : *v) {
        out.push_back(s.get<std::string>());
    }
    return out;
}

std::vector<int> FieldReader::Wholes(const char* field, int min, int max) {
    std::vector<int> out;
    const nlohmann::json* v = Get(field, false);
    if (!v) {
        return out;
    }
    bool good = v->is_array();
    for (std::size_t i = 0; good && i < v->size(); ++i) {
        // The type test comes first because get<long long> throws on text, and the limits are
        // checked before the later narrowing to int.
        const auto& e = (*v)[i];
        good = (e.is_number_integer() || e.is_number_unsigned()) && e.get<long long>() >= min &&
               e.get<long long>() <= max;
    }
    if (!good) {
        Wrong(field, "a list of whole numbers " + Range(float(min), float(max)), *v);
        return {};
    }
    for (const auto& e : *v) {
        out.push_back(e.get<int>());
    }
    return out;
}

std::vector<glm::vec2> FieldReader::Points(const char* field) {
    std::vector<glm::vec2> out;
    const nlohmann::json* v = Get(field, false);
    if (!v) {
        return out;
    }
    bool good = v->is_array();
    for (std::size_t i = 0; good && i < v->size(); ++i) {
        const auto& p = (*v)[i];
        // One bad point refuses the whole list, so a caller never receives an outline or route
        // with points silently missing.
        good = InWorld(p);
    }
    if (!good) {
        Wrong(field, "a list of points [x, z], each number " + Range(-kMaxMetres, kMaxMetres), *v);
        return {};
    }
    for (const auto& p : *v) {
        out.emplace_back(p[0].get<float>(), p[1].get<float>());
    }
    return out;
}

std::string FieldReader::Choice(const char* field, const std::string& fallback,
                                const std::vector<std::string>& choices, bool required) {
    const nlohmann::json* v = Get(field, required);
    if (!v) {
        return fallback;
    }
    std::string list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Three choices read "a", "b" or "c", and two read "a" or "b". Testing for the first entry
        // before the last keeps a single choice free of "or".
        list += (i == 0 ? "\"" : i + 1 == choices.size() ? " or \"" : ", \"") + choices[i] + "\"";
    }
    if (!v->is_string()) {
        Wrong(field, "one of " + list, *v);
        return fallback;
    }
    const std::string s = v->get<std::string>();
    // The match is exact, capitals included. The fallback is not checked against the choices, so a
    // caller may pass one outside them to recognise an absent field.
    for (const auto& c : choices) {
        if (c == s) {
            return s;
        }
    }
    Wrong(field, "one of " + list, *v);
    return fallback;
}

} // namespace brindor::world
