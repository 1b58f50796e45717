/*
 * Turns the text of a track file into layouts of straights and arcs, and finds points on the
 * centre line by distance. Load fetches the text and Parse hands it to a reader that takes one
 * statement at a time. Bends go into a table by name and a layout line joins them by their
 * tangents, so a bend must stand above the layouts that use it. The first fault ends the reading
 * with a TrackFileError.
 */
#include "model/race/track/TrackPlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "base/Resources.h"
#include "base/Strings.h"

namespace undercut {
namespace {

constexpr float kMinBendRadius = 20;  // Metres; a car cannot steer round less.
constexpr float kMaxPlanReach = 5000;
constexpr float kMaxBendTurn = 270 * Math::Deg2Rad;

Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}

Vector2 RotatedLeft(Vector2 v, float radians) {
    return v * std::cos(radians) + LeftOf(v) * std::sin(radians);
}

// Left counts as positive, so that radii and turn angles of both sides fit the same formulas.
float TurnSign(const TrackPlan::Bend& bend) {
    return bend.turn == TrackPlan::Side::Left ? 1.0f : -1.0f;
}

/// How far the bend's centre lies to the left of the road.
float LeftRadius(const TrackPlan::Bend& bend) {
    return bend.radius * TurnSign(bend);
}

/// Reads a track file line by line, so that every fault can name its line.
class TrackFileReader {
public:
    explicit TrackFileReader(std::string_view fileName) : fileName(fileName) {}

    TrackPlan Read(std::string_view text) {
        for (const std::string& line : Strings::Split(text, '\n')) {
            ++lineNumber;
            std::istringstream stream(line.substr(0, line.find('#')));
            words.clear();
            for (std::string word; stream >> word;) words.push_back(word);
            if (!words.empty()) ReadStatement();
        }
        if (plan.layouts.empty()) Fail("there is no layout");
        // Moving the plan out leaves the reader spent, so one reader serves one text.
        return std::move(plan);
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { throw TrackFileError(fileName, lineNumber, problem); }

    void ReadStatement() {
        const std::string& keyword = words.front();
        if (keyword == "bend") {
            ReadBend();
        } else if (keyword == "layout") {
            ReadLayout();
        } else if (keyword == "pits" || keyword == "pole") {
            if (words.size() != 2) Fail(fmt::format("expected '{} left' or '{} right'", keyword, keyword));
            (keyword == "pits" ? plan.pitSide : plan.poleSide) = ReadSide(words[1]);
        } else {
            Fail(fmt::format("unknown keyword '{}'", keyword));
        }
    }

    TrackPlan::Side ReadSide(const std::string& word) const {
        if (word != "left" && word != "right") Fail(fmt::format("'{}' is neither left nor right", word));
        return word == "left" ? TrackPlan::Side::Left : TrackPlan::Side::Right;
    }

    float ReadMetres(const std::string& word) const {
        const std::optional<float> value = Strings::ParseFloat(word);
        // The negated comparison also refuses NaN, for which a plain > would be false.
        if (!value || !(std::abs(*value) <= kMaxPlanReach)) {
            Fail(fmt::format("'{}' is not a number of metres up to {}", word, kMaxPlanReach));
        }
        return *value;
    }

    void ReadBend() {
        if (words.size() != 6) Fail("expected 'bend NAME X Z RADIUS TURN'");
        const TrackPlan::Bend bend{
            {ReadMetres(words[2]), ReadMetres(words[3])}, ReadMetres(words[4]), ReadSide(words[5])};
        if (bend.radius < kMinBendRadius) Fail(fmt::format("a radius must be at least {} m", kMinBendRadius));
        // emplace keeps the first bend of a name and reports the second, so a repeated name is a
        // fault, not a replacement.
        if (!bends.emplace(words[1], bend).second) Fail(fmt::format("there is already a bend {}", words[1]));
    }

    const TrackPlan::Bend& FindBend(const std::string& name) const {
        const auto found = bends.find(name);
        if (found == bends.end()) Fail(fmt::format("there is no bend {}", name));
        return found->second;
    }

    /// The common tangent of two bends.
    TrackPlan::Stretch Join(const std::string& fromName, const std::string& toName) const {
        const TrackPlan::Bend& from = FindBend(fromName);
        const TrackPlan::Bend& to = FindBend(toName);
        const Vector2 between = to.centre - from.centre;
        const float distance = between.Magnitude();
        // Each centre lies its signed radius to the left of the tangent, so the tangent is the
        // line between the centres turned back by asin(sideways / distance). From a left to a
        // right bend, both of 50 m and 200 m apart, sideways is -100, the direction turns 30
        // degrees left and the straight is 173 m.
        const float sideways = LeftRadius(to) - LeftRadius(from);
        // Also catches two bends on one centre, so the divisions by distance below cannot meet
        // zero.
        if (std::abs(sideways) >= distance) Fail(fmt::format("no straight joins {} to {}", fromName, toName));

        const Vector2 direction = RotatedLeft(between / distance, -std::asin(sideways / distance));
        // arcLength stays 0 until ReadLayout knows the direction of the following straight.
        return {direction, Vector2::Dot(between, direction), to.centre - LeftOf(direction) * LeftRadius(to), to};
    }

    void ReadLayout() {
        const std::vector<std::string> names(words.begin() + 1, words.end());
        const size_t count = names.size();
        if (count < 2) Fail("a layout needs at least two bends");

        std::vector<TrackPlan::Stretch> stretches;
        // Stretch i leads from bend i - 1 into bend i, so the main straight runs from the last
        // bend named to the first.
        for (size_t i = 0; i < count; ++i) stretches.push_back(Join(names[(i + count - 1) % count], names[i]));
        for (size_t i = 0; i < count; ++i) {
            TrackPlan::Stretch& stretch = stretches[i];
            const Vector2 in = stretch.direction, out = stretches[(i + 1) % count].direction;
            const float leftTurn = std::atan2(Vector2::Dot(LeftOf(in), out), Vector2::Dot(in, out));
            // Measured in the bend's own direction. A left bend whose straights differ by 120
            // degrees to the right goes 240 degrees round; with 60 degrees it would be 300 and
            // fail below.
            const float turn = Math::Repeat(leftTurn * TurnSign(stretch.bend), Math::TwoPi);
            if (turn > kMaxBendTurn) Fail(fmt::format("the road crosses itself at {}", names[i]));
            stretch.arcLength = turn * stretch.bend.radius;
        }
        CheckMainStraight(stretches.front());
        plan.layouts.push_back(std::move(stretches));
    }

    // The centimetre of tolerance absorbs rounding in the tangent. Passing puts the start line on
    // this straight, which lets GetPoint read turnIn.x as the distance from the line to the first
    // bend.
    void CheckMainStraight(const TrackPlan::Stretch& main) const {
        constexpr float kReach = TrackPlan::PitStraightReach;
        const Vector2 start = main.turnIn - main.direction * main.straightLength;
        if (std::abs(start.y) > 0.01f || std::abs(main.turnIn.y) > 0.01f || start.x > -kReach ||
            main.turnIn.x < kReach) {
            Fail(fmt::format("the main straight must run along z = 0 from x = -{0} to x = {0}", kReach));
        }
    }

    // A view into the caller's string, which has to outlive the reader.
    std::string_view fileName;
    int lineNumber = 0;
    std::vector<std::string> words;
    std::map<std::string, TrackPlan::Bend> bends;
    TrackPlan plan;
};

}  // namespace

TrackFileError::TrackFileError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

Vector2 TrackPlan::Stretch::GetArcPoint(float distance) const {
    // A right bend has a negative LeftRadius, so the angle turns clockwise. On a left bend of 50 m
    // radius, 78.5 m is a quarter turn.
    return bend.centre + RotatedLeft(turnIn - bend.centre, distance / LeftRadius(bend));
}

TrackPlan TrackPlan::Load(std::string_view sceneName) {
    const std::string fileName = fmt::format("tracks/{}.track", sceneName);
    const std::optional<std::string> text = Resources::LoadText(fileName);
    if (!text) throw TrackFileError(fileName, 1, "the file cannot be read");
    TrackPlan plan = Parse(*text, fileName);
    plan.name = sceneName;
    return plan;
}

TrackPlan TrackPlan::Parse(std::string_view text, std::string_view fileName) {
    return TrackFileReader(fileName).Read(text);
}

// An unknown variant makes at() throw std::out_of_range.
float TrackPlan::GetLength(int variant) const {
    float length = 0;
    for (const Stretch& stretch : layouts.at(variant)) length += stretch.straightLength + stretch.arcLength;
    return length;
}

Vector2 TrackPlan::GetPoint(int variant, float distance) const {
    const std::vector<Stretch>& stretches = layouts.at(variant);
    // Negative while still on the straight before the current bend. With turnIn.x at 400, an arc
    // of 100 m and then a straight of 200 m, distance 550 starts as 150, passes the arc and
    // becomes -150, which is 150 m short of the second turn-in. The end of the lap comes round to
    // the first stretch again, behind the start line.
    float pastTurnIn = Math::Repeat(distance, GetLength(variant)) - stretches.front().turnIn.x;
    size_t current = 0;
    while (pastTurnIn > stretches[current].arcLength) {
        const size_t next = (current + 1) % stretches.size();
        pastTurnIn -= stretches[current].arcLength + stretches[next].straightLength;
        current = next;
    }
    const Stretch& stretch = stretches[current];
    return pastTurnIn <= 0 ? stretch.turnIn + stretch.direction * pastTurnIn : stretch.GetArcPoint(pastTurnIn);
}

std::vector<Vector2> TrackPlan::GetOutline(int variant, float spacing) const {
    const float length = GetLength(variant);
    // Rounding the count adjusts the spacing to fit the lap: 5005 m at 20 m gives 250 points 20.02
    // m apart.
    const int count = std::max(Math::RoundToInt(length / spacing), 3);
    std::vector<Vector2> outline;
    for (int i = 0; i < count; ++i)
        outline.push_back(GetPoint(variant, length * static_cast<float>(i) / static_cast<float>(count)));
    return outline;
}

Rect TrackPlan::GetBounds(int variant) const {
    Vector2 least, greatest;
    for (Vector2 point : GetOutline(variant)) {
        least = Vector2::Min(least, point);
        greatest = Vector2::Max(greatest, point);
    }
    return {least.x, least.y, greatest.x - least.x, greatest.y - least.y};
}

}  // namespace undercut
