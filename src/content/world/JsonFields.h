#pragma once

// Reads the fields of one JSON object of a data file and remembers the first thing wrong as a
// sentence naming the file, the object and the field.

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brindor::world {

// Why JSON text did not parse, in a few words with where it went wrong: the parser's own
// message without its tag, and for a number too big for any type (1e400) the line it is on.
std::string JsonParseProblem(const nlohmann::json::exception& e, const std::string& text);

// Text from a file in double quotes for a message that echoes it, cut to 40 characters ("..."
// ending a longer one), so a sentence stays a sentence whatever the file holds.
std::string Quoted(const std::string& text);

class FieldReader {
public:
    // `object` says which object this is, e.g. `edge "C0_1-C1_1" (edges[3])`.
    FieldReader(const nlohmann::json& value, std::string file, std::string object);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& object() const { return object_; }
    const std::string& file() const { return file_; }
    // A field as it stands (null when absent), for lists the caller reads itself.
    const nlohmann::json& Raw(const char* field) const;
    // Takes on the first problem another reader (of a part of this object) recorded.
    void Adopt(const FieldReader& part);
    bool Has(const char* field) const;

    std::string String(const char* field, const std::string& fallback, bool required = false);
    float Number(const char* field, float fallback, float min, float max, bool required = false);
    int Whole(const char* field, int fallback, int min, int max, bool required = false);
    bool Flag(const char* field, bool fallback);
    glm::vec2 Point(const char* field, glm::vec2 fallback, bool required = false);
    // Two or three numbers: a size (three given as width, height, depth).
    glm::vec3 Size(const char* field, glm::vec3 fallback);
    glm::vec3 Colour(const char* field, glm::vec3 fallback);
    std::vector<std::string> Strings(const char* field, bool required = false);
    std::vector<int> Wholes(const char* field, int min, int max);
    std::vector<glm::vec2> Points(const char* field);
    // One of `choices`.
    std::string Choice(const char* field, const std::string& fallback,
                       const std::vector<std::string>& choices, bool required = false);

    // Records a problem with a field in words of the caller's.
    void Fail(const char* field, const std::string& problem);
    // Records a problem of the object as a whole.
    void FailObject(const std::string& problem);

private:
    const nlohmann::json* Get(const char* field, bool required);
    void Wrong(const char* field, const std::string& wanted, const nlohmann::json& got);

    const nlohmann::json& value_;
    std::string file_, object_, error_;
};

} // namespace brindor::world
