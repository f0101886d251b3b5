/*
 * Turns one line of text into calls on a `Session` and the outcome into one line of JSON.
 * `respond` hands the line to `obey`, which splits it into words, checks them and either acts or
 * builds the `look` report. Anything wrong is thrown as an exception, which `respond` turns into
 * an error answer, so the session can go on to the next line.
 */
#include "drive/protocol.h"

#include "host/options.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <sstream>

namespace coralwend::drive {
namespace {

using Json = nlohmann::ordered_json;

// Text that is no number becomes -1, so one test refuses both it and negative numbers. 0 is
// allowed: `answer 0` needs it.
int count(const std::string& word) {
    const int value = host::parseNumber<int>(word).value_or(-1);
    if (value < 0)
        throw std::invalid_argument("not a count: " + word);
    return value;
}

// Infinity and NaN are refused too, so that neither reaches the game as a position.
double coordinate(const std::string& word) {
    const std::optional<double> value = host::parseNumber<double>(word);
    if (!value || !std::isfinite(*value))
        throw std::invalid_argument("not a coordinate: " + word);
    return *value;
}

engine::Phase phase(const std::string& word) {
    using enum engine::Phase;
    for (const auto& [name, value] :
         {std::pair{"began", began}, {"moved", moved}, {"ended", ended}, {"cancelled", cancelled}})
        if (word == name)
            return value;
    throw std::invalid_argument("not a phase: " + word);
}

// `frame` and `mask` are left out when they hold their defaults, and text takes precedence over an
// image. `bounds` is given as two corners, not as a corner and a size.
Json describe(const engine::Appearance& object) {
    Json json = Json::object();
    if (object.text)
        json["text"] = *object.text;
    else if (!object.image.empty())
        json["image"] = object.image;
    if (object.frame != 0)
        json["frame"] = object.frame;
    if (!object.mask.empty())
        json["mask"] = object.mask;
    const engine::Rect& bounds = object.bounds;
    json.update(Json{{"x", object.position.x},
                     {"y", object.position.y},
                     {"xscale", object.scale.x},
                     {"yscale", object.scale.y},
                     {"rotation", object.rotation},
                     {"alpha", object.alpha},
                     {"bounds", {bounds.x, bounds.y, bounds.right(), bounds.bottom()}}});
    return json;
}

// Taking the sounds and links empties their lists, so a second look straight after shows none.
// `alert` stays null when no alert is open.
Json look(Session& session) {
    Json alert;
    if (const engine::Alert* open = session.alert())
        alert = {{"title", open->title}, {"message", open->message}, {"buttons", open->buttons}};
    Json objects = Json::array();
    for (const engine::Appearance& object : session.objects())
        objects.push_back(describe(object));
    return {{"scene", session.scene()},       {"running", session.running()}, {"alert", alert},
            {"sounds", session.takeSounds()}, {"links", session.takeLinks()}, {"objects", objects}};
}

Json obey(Session& session, const std::string& line) {
    std::istringstream stream{line};
    const std::vector<std::string> words(std::istream_iterator<std::string>{stream}, {});
    const std::string command = words.empty() ? "" : words.front();
    // The count must match exactly, so a command with a word too many falls through to the error,
    // as an empty line does.
    const auto is = [&](std::string_view name, std::size_t arguments) {
        return command == name && words.size() == arguments + 1;
    };

    if (is("look", 0))
        return look(session);
    if (is("frames", 1)) {
        session.frames(count(words[1]));
    } else if (is("touch", 3)) {
        session.touch(phase(words[1]), {coordinate(words[2]), coordinate(words[3])});
    } else if (is("back", 0)) {
        session.back();
    } else if (is("answer", 1)) {
        session.answer(count(words[1]));
    } else if (command == "shot" && words.size() > 1) {
        // The rest of the line: a file's name may hold spaces.
        const std::size_t start = line.find(words[1], line.find(command) + command.size());
        // The search starts after the command, or the `o` of `shot o` would be found inside
        // `shot`. For `shot my  file.png ` the name runs from 5 to 17: inner spaces stay and the
        // trailing one goes.
        session.shot(line.substr(start, line.rfind(words.back()) + words.back().size() - start));
    } else {
        throw std::invalid_argument("not a command: " + line);
    }
    return {{"ok", true}};
}

} // namespace

std::string respond(Session& session, const std::string& line) {
    Json answer;
    try {
        answer = obey(session, line);
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // Without an indent the answer stays on one line. Invalid UTF-8, which an error may quote from
    // the input, is replaced, as by default `dump` would throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace coralwend::drive
