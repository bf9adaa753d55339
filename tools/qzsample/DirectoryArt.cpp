/*
 * Draws and saves the directory's pictures and print style sheet, and the pictures shown where
 * data is not installed. The two functions at the end drive everything: each makes a CArtWriter on
 * its own folder, then draws one picture at a time and hands it over to be encoded and written.
 * Running text is wrapped and measured with the same font settings it is drawn with. Results are
 * chained with ok &&, so the first failure stops all later drawing and writing, and the error
 * string then names the file or, if none was recorded, the folder.
 */
#include "DirectoryArt.h"

#include "GDImage.h"

#include <gd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// Printed at the foot of the guide pages and of the example boxes. It is drawn as a single line
// without wrapping, so it has to fit the width of both.
constexpr const char* kGuideSampleNotice = "SAMPLE - NOT FOR NAVIGATION";
constexpr int kGuideInk = 0x202020;
constexpr int kGuidePaper = 0xFFFFFF;
// The same blue is written out as a number in the airspace rings and as #1F3F9F in the print style
// sheet, so a change here has to be made there too.
constexpr int kDirectoryBlue = 0x1F3F9F;
constexpr int kButtonOff = 0xC8D4F0;
// Narrow enough to show whole in the 400-pixel help window.
constexpr int kPageWidth = 380;
// Left free on both sides of a guide page, which leaves 380 - 48 = 332 pixels for a line of text.
constexpr int kGuideMargin = 24;
constexpr int kTextPoints = 10;
constexpr int kTitlePoints = 14;

// Callers give the picture's full width or height as the far edge of a fill, whereas the outlines
// drawn around the pictures end at width - 1 and height - 1.
void FillBox(CGDImage& image, const SImageRect& rect, int colour)
{
    image.DrawRectangle(rect, colour, true);
}

// One page of the pilot's guide: a title and its paragraphs.
struct SGuidePage {
    // Used as it stands as the output name below the directory's folder. The page is always
    // encoded as JPEG, so the extension has to agree.
    const char* file;
    const char* title;
    // Points at string literals, which live as long as the program, so nothing here needs freeing.
    std::vector<const char*> paragraphs;
};

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and later calls cost nothing. WriteDirectoryArt writes one picture per entry in this
// order, so adding an entry is enough to add a page.
const std::vector<SGuidePage>& GuidePages()
{
    // Neighbouring literals join into one paragraph, and only a comma between them starts the
    // next. A lost comma would silently merge two paragraphs, and a stray one would split a
    // sentence.
    static const std::vector<SGuidePage> pages{
        {"Airport_Information_Publicat.jpg", "Airport Information Publications",
         {"The official sources of airport information are the FAA's Chart Supplement (formerly the Airport/Facility "
          "Directory), published every 56 days, the aeronautical charts and the NOTAMs in force.",
          "This directory is a planning aid. Check every fact you rely on against the current official publications "
          "and NOTAMs before the flight."}},
        {"Preflight_Preparation_1.jpg", "Preflight Preparation: Flight Service",
         {"14 CFR 91.103 requires the pilot in command to become familiar with all available information concerning "
          "the flight: weather reports and forecasts, fuel requirements, alternatives, known traffic delays, runway "
          "lengths and takeoff and landing distances.",
          "Flight Service gives standard, abbreviated and outlook briefings and files flight plans: "
          "1-800-WX-BRIEF (1-800-992-7433)."}},
        {"Preflight_Preparation_2.jpg", "Preflight Preparation: NOTAMs",
         {"Notices to Air Missions report changes to facilities, services and procedures: closed runways and "
          "taxiways, unlit obstructions, out-of-service navigation aids, temporary flight restrictions.",
          "Read the NOTAMs of the departure, destination and alternate airports and of the route before every "
          "flight; Flight Service reads them to you on request."}},
        {"Preflight_Preparation_3.jpg", "Preflight Preparation: Reach Out",
         {"Call ahead. The airport manager or the business on the field knows what no publication shows: fuel on "
          "hand, hours of attendance, parking and tie-down, construction, prior permission required.",
          "Telephone numbers are in the airport's General Information and Businesses boxes."}},
        {"Preflight_Preparation_4.jpg", "Preflight Preparation: Noise Abatement",
         {"Many airports publish noise abatement procedures: preferred runways, departure turns, quiet hours. "
          "They appear in the airport's Flight Operational Information.",
          "Where practical, fly at least 2,000 ft above the surface over noise-sensitive areas, climb at the best "
          "rate and reduce power early where safe. Safety comes first."}},
        {"The_Airspace_1.jpg", "The Airspace: Types of Airspace",
         {"Controlled airspace: classes A, B, C, D and E. Uncontrolled airspace: class G.",
          "Special-use airspace: prohibited, restricted, warning and alert areas, military operations areas, "
          "controlled firing areas and national security areas.",
          "Other airspace: airport advisory areas, military training routes, temporary flight restrictions, "
          "parachute jump areas, VFR routes, terminal radar service areas."}},
        {"The_Airspace_2.jpg", "The Airspace: Class A",
         {"From 18,000 ft MSL up to and including FL600 over the 48 contiguous states and Alaska, and within 12 nm "
          "of their coasts.",
          "Operations are under instrument flight rules only, with an ATC clearance; altimeters are set to 29.92."}},
        {"The_Airspace_3.jpg", "The Airspace: Class B",
         {"Around the busiest airports, usually from the surface to 10,000 ft MSL, in layers like an upside-down "
          "wedding cake.",
          "Entry needs an ATC clearance (\"cleared into the Class Bravo airspace\"), two-way radio, a transponder "
          "with altitude reporting and at least a student pilot with the required endorsement; the transponder is "
          "required within 30 nm of the primary airport (the Mode C veil).",
          "Speed limit 250 kt below 10,000 ft MSL and 200 kt below its floor or in a VFR corridor."}},
        {"The_Airspace_4.jpg", "The Airspace: Class C",
         {"Usually a surface area of 5 nm radius to 4,000 ft above the airport and a shelf from 10 nm with its "
          "floor at 1,200 ft above the airport.",
          "Two-way radio communication must be established before entering: ATC answering with your call sign is "
          "enough. A transponder with altitude reporting is required in and above it.",
          "Speed limit 200 kt at or below 2,500 ft above the surface within 4 nm of the primary airport."}},
        {"The_Airspace_5.jpg", "Class C: Satellite or Secondary Airport",
         {"Departing a satellite airport inside the surface area, contact ATC as soon as practicable after "
          "takeoff; a towered satellite airport coordinates with approach control for you.",
          "Under the shelf, a departure below its floor needs no contact; climbing into the shelf does.",
          "Arriving, establish two-way communication before entering the class C airspace."}},
        {"The_Airspace_6.jpg", "The Airspace: Class D",
         {"Around an airport with an operating tower, usually from the surface to 2,500 ft above the airport, "
          "about 4 nm in radius; the charted shape governs.",
          "Establish two-way radio communication with the tower before entering and keep it while inside.",
          "When the tower closes, the airspace usually becomes class E or G: read the airport's information."}},
        {"The_Airspace_7.jpg", "The Airspace: Classes E and G",
         {"Class E is the controlled airspace that is not A, B, C or D: usually from 700 or 1,200 ft above the "
          "surface, at some airports from the surface, and from 14,500 ft MSL up to class A.",
          "Class G is uncontrolled airspace, below class E.",
          "VFR weather minimums differ between them and with altitude and time of day (14 CFR 91.155)."}},
        {"The_Airspace_8.jpg", "The Airspace: Special-Use Airspace",
         {"Prohibited areas: no flight without permission. Restricted areas: invisible hazards such as artillery; "
          "no entry while active without the controlling agency's permission.",
          "Warning areas, military operations areas and alert areas may hold high-speed or unusual traffic: "
          "ask Flight Service or ATC whether they are active and keep a sharp lookout."}},
        {"The_Airspace_9.jpg", "The Airspace: Other Airspace",
         {"Temporary flight restrictions (by NOTAM), military training routes, parachute jump areas, terminal "
          "radar service areas, airport advisory areas and the air defense identification zones.",
          "Temporary flight restrictions change daily: check them before every flight."}},
        {"The_Airspace_10.jpg", "The Airspace: Published VFR Routes",
         {"VFR flyways, VFR corridors and class B transition routes let VFR aircraft pass near or through class B "
          "airspace. They are shown on the terminal area charts.",
          "A VFR corridor needs no clearance; a transition route does."}},
        {"Airspace_Operations_1.jpg", "VFR Use of Terminal Radar Service",
         {"Approach control offers VFR aircraft basic radar service (traffic advisories, limited vectoring), TRSA "
          "service, class C service and class B service.",
          "Radar service does not relieve the pilot of seeing and avoiding other traffic or of keeping VFR "
          "weather minimums."}},
        {"Airspace_Operations_2.jpg", "Airspace Operations: Arrival or Transit",
         {"Listen to the ATIS, then call approach control about 20 nm out with your position, altitude, the ATIS "
          "code and your intentions.",
          "Class B: hold outside until you hear \"cleared into the Class Bravo airspace\". Class C and D: two-way "
          "communication is enough."}},
        {"Airspace_Operations_3.jpg", "Airspace Operations: Sample Callups",
         {"Who you call, who you are, where you are, what you want:",
          "\"Seattle Approach, Cessna One Two Three Four Five, over Paine Field at three thousand five hundred, "
          "with information Alpha, landing Boeing Field.\"",
          "\"Boeing Tower, Cessna Three Four Five, ten miles north, two thousand, with Bravo, full stop.\"",
          "These are examples of form only."}},
        {"Airspace_Operations_4.jpg", "Departure: Primary Airport",
         {"Listen to the ATIS. Call clearance delivery (or ground control) with the ATIS code, the direction of "
          "flight and the altitude you want; write down and read back the clearance and the transponder code.",
          "Stay with the frequencies ATC assigns until radar service is terminated."}},
        {"Airspace_Operations_5.jpg", "Departure: Satellite Airport",
         {"Before takeoff from an untowered satellite airport inside class B or C airspace, get the clearance or "
          "the frequency and code by telephone or radio where published; otherwise call approach control as soon "
          "as practicable after takeoff.",
          "Below a class B shelf, stay below its floor until cleared."}},
        {"Airspace_Operations_6.jpg", "Airspace Operations: Departure Notes",
         {"\"Radar service terminated, squawk VFR, frequency change approved\": set the transponder to 1200 and "
          "leave the frequency.",
          "Flight following may continue with the next facility on request: see Radio Communications."}},
        {"Airport_Operations_1.jpg", "Airport Operations: The Traffic Pattern",
         {"Turns are to the left unless the airport publishes right traffic. The pattern altitude is usually "
          "1,000 ft above the airport for light aircraft: see the airport's Traffic Pattern Altitude.",
          "Enter at pattern altitude at 45 degrees to the downwind leg, abeam the middle of the runway."}},
        {"Airport_Operations_2.jpg", "Airport Operations: Avoiding Collisions",
         {"See and avoid (14 CFR 91.113): scan the sky in short steps, a section at a time; clear the area before "
          "every turn; turn on the lights and the transponder.",
          "Most collisions happen near airports in good weather: be most alert in the pattern."}},
        {"Airport_Operations_3.jpg", "Airport Operations: Weather Minima",
         {"Under VFR, no takeoff, landing or pattern entry in the surface area of class B, C, D or E airspace "
          "when the ceiling is below 1,000 ft or the ground visibility below 3 statute miles, without a special "
          "VFR clearance.",
          "Class B: 3 SM, clear of clouds. Classes C, D and E below 10,000 ft MSL: 3 SM, 500 ft below, 1,000 ft "
          "above and 2,000 ft horizontally from clouds (14 CFR 91.155)."}},
        {"Airport_Operations_4.jpg", "Airport Operations: AWOS, ASOS, VOT",
         {"AWOS and ASOS stations report the weather automatically by radio and telephone: the numbers are in the "
          "airport's Frequencies box.",
          "A VOT transmits the 360 radial in every direction: the VOR receiver must read 0 degrees FROM (or 180 "
          "TO) within 4 degrees."}},
        {"Airport_Operations_5.jpg", "Operating in Delta Airspace: General",
         {"Two-way radio communication with the tower is required before entering class D airspace and while in "
          "it. Listen to the ATIS first.",
          "The tower's instructions are mandatory; say \"unable\" when you cannot comply."}},
        {"Airport_Operations_6.jpg", "Operating in Delta Airspace: Traversing",
         {"To pass through, call the tower before entering with your position, altitude and intentions, and "
          "report leaving when the tower asks. Overflying above the class D ceiling needs no call."}},
        {"Airport_Operations_7.jpg", "Operating in Delta Airspace: Landing",
         {"Call the tower about 10 nm out with your position, altitude, the ATIS code and \"landing\". Fly the "
          "entry the tower gives, report where asked, and land only when cleared."}},
        {"Airport_Operations_8.jpg", "Operating in Delta Airspace: Departing",
         {"Call ground control with the ATIS code and the direction of departure. At the hold-short line, after "
          "the run-up, tell the tower you are ready. Stay on the tower frequency until clear of the class D "
          "airspace unless told otherwise."}},
        {"Airport_Operations_9.jpg", "Operating in Delta Airspace: Light Signals",
         {"Steady green: in flight, cleared to land; on the ground, cleared for takeoff.",
          "Flashing green: in flight, return for landing; on the ground, cleared to taxi.",
          "Steady red: in flight, give way and continue circling; on the ground, stop.",
          "Flashing red: in flight, airport unsafe, do not land; on the ground, taxi clear of the runway.",
          "Flashing white: on the ground, return to the starting point. Alternating red and green: exercise "
          "extreme caution."}},
        {"Airport_Operations_10.jpg", "Uncontrolled Airports: The Traffic Pattern",
         {"Left turns unless marked or published otherwise. Enter at pattern altitude at 45 degrees to the "
          "downwind leg; a midfield crossing above pattern altitude is a common way to reach it.",
          "Do not enter on the base leg or straight in when it would conflict with traffic in the pattern."}},
        {"Airport_Operations_11.jpg", "Uncontrolled Airports: CTAF",
         {"Announce your position and intentions on the common traffic advisory frequency (CTAF): the UNICOM, "
          "MULTICOM (122.9) or the tower's frequency when it is closed; the airport's Frequencies box names it.",
          "Report about 10 nm out, entering downwind, on base, on final and leaving the runway."}},
        {"Airport_Operations_12.jpg", "Uncontrolled Airports: Arrival",
         {"Listen on the CTAF from 10 nm out. When the wind is in doubt, overfly the field above pattern altitude "
          "to read the wind indicator, then descend away from the pattern and join it at 45 degrees to downwind."}},
        {"Airport_Operations_13.jpg", "Uncontrolled Airports: Departure",
         {"Announce taxiing, the runway and the direction of departure. Look both ways along the runway and up "
          "the final approach before entering it.",
          "Fly straight out or turn 45 degrees toward the side of the pattern after reaching pattern altitude."}},
        {"Airport_Operations_14.jpg", "Uncontrolled Airports: Radio Protocol",
         {"Begin and end with the airport's name: \"Bellingham traffic, Cessna One Two Three Four Five, "
          "ten miles south, inbound for landing runway one six, Bellingham.\" (example of form only)",
          "Keep it short; the frequency is shared with other airports."}},
        {"Airport_Operations_15.jpg", "Aeronautical Advisory Stations",
         {"A UNICOM is a private station at the airport, not air traffic control. On request it may give the wind, "
          "the runway in use and the traffic it knows of, and call fuel or transport for you."}},
        {"Airport_Marking_Lighting_1.jpg", "Markings: Runway and Taxiway",
         {"Runway markings are white: designation numbers, centerline, threshold, aiming point and touchdown "
          "zone. Taxiway markings are yellow.",
          "The runway holding position marking is four yellow lines across the taxiway, two solid and two dashed: "
          "stop on the solid side until cleared."}},
        {"Airport_Marking_Lighting_2.jpg", "Other Markings and Signs",
         {"Mandatory instruction signs: white on red (runway holding positions, no entry). Location signs: yellow "
          "on black. Direction signs: black on yellow, with arrows. Destination and information signs: black on "
          "yellow.",
          "Runway distance remaining signs: white numbers on black, in thousands of feet."}},
        {"Airport_Marking_Lighting_3.jpg", "Lights and Beacons",
         {"Runway edge lights are white (yellow for the last 2,000 ft of an instrument runway); threshold lights "
          "green, runway end lights red. Taxiway edge lights are blue, taxiway centerline lights green.",
          "Airport beacon: white and green, a civil land airport; white and yellow, a water airport; two white "
          "flashes between green ones, a military airport."}},
        {"Airport_Marking_Lighting_4.jpg", "Pilot Control of Lights",
         {"Where the directory lists pilot-controlled lighting, key the microphone on the published frequency "
          "within 5 seconds: 7 times for high intensity, 5 times for medium, 3 times for low.",
          "The lights stay on for 15 minutes from the last keying: key again on final."}},
        {"Radio_Communications_1.jpg", "Radio Communications: Contact Procedures",
         {"Listen before you talk. Then: whom you call, who you are, where you are, what you want.",
          "Read back runway assignments, hold-short instructions, clearances and altitudes."}},
        {"Radio_Communications_2.jpg", "Radio Communications: Non-Standard Phraseology",
         {"Use the words of the Pilot/Controller Glossary: \"say again\", \"unable\", \"wilco\", \"affirmative\", "
          "\"negative\". Avoid \"to\" and \"for\" near numbers and never use \"clear\" for anything but a "
          "clearance.",
          "When in doubt, say in plain words what you need; ask again rather than guess."}},
        {"Radio_Communications_3.jpg", "Radio Communications: Flight Following",
         {"VFR radar advisories (flight following) are given by approach control and center, workload permitting. "
          "Call with your aircraft type, position, altitude, destination and the altitude you will cruise at.",
          "Squawk the code given; you remain responsible for seeing and avoiding other traffic."}},
        {"Metar_TAF_1.jpg", "METAR and TAF: Key (Sample)",
         {"METAR KXYZ 171853Z 18012G20KT 10SM -RA BKN025 OVC040 08/05 A2992 RMK AO2",
          "Routine report of station KXYZ, the 17th at 1853 UTC; wind from 180 degrees true at 12 kt gusting 20; "
          "visibility 10 statute miles; light rain; broken clouds at 2,500 ft (the ceiling), overcast at 4,000 ft; "
          "temperature 8 C, dew point 5 C; altimeter 29.92 in; automated station with a precipitation sensor.",
          "An invented example, not a real report."}},
        {"Metar_TAF_2.jpg", "METAR and TAF: Explanation 1",
         {"A METAR gives in order: type, station, day and time (UTC), wind (true direction, knots, gusts), "
          "visibility (statute miles), runway visual range, weather, sky cover, temperature and dew point "
          "(Celsius), altimeter setting, remarks.",
          "Sky cover: FEW 1-2 eighths, SCT 3-4, BKN 5-7, OVC 8; heights in hundreds of feet above ground. The "
          "ceiling is the lowest BKN or OVC layer or the vertical visibility (VV)."}},
        {"Metar_TAF_3.jpg", "METAR and TAF: Explanation 2",
         {"A TAF forecasts the weather within 5 statute miles of the airport for 24 or 30 hours: issue time, "
          "valid period (day and hour to day and hour), then wind, visibility (P6SM: more than 6), weather and sky.",
          "FM: from that time on; TEMPO: temporary changes; BECMG: a gradual change; PROB30 or PROB40: the "
          "chance of what follows."}},
        {"Metar_TAF_4.jpg", "METAR and TAF: Significant Weather Codes",
         {"Intensity: - light, + heavy, no sign moderate; VC in the vicinity.",
          "Descriptors: MI shallow, BC patches, PR partial, DR low drifting, BL blowing, SH showers, "
          "TS thunderstorm, FZ freezing.",
          "Precipitation: DZ drizzle, RA rain, SN snow, SG snow grains, IC ice crystals, PL ice pellets, GR hail, "
          "GS small hail, UP unknown.",
          "Obscuration: BR mist, FG fog, FU smoke, VA volcanic ash, DU dust, SA sand, HZ haze, PY spray. Other: PO "
          "dust whirls, SQ squalls, FC funnel cloud, SS sandstorm, DS duststorm."}},
        {"Phone_Contacts_1.jpg", "Phone Contacts: Airmen Certification",
         {"Certificates, replacement certificates and address changes are handled by the FAA's Airmen "
          "Certification Branch in Oklahoma City; its current telephone numbers and forms are on faa.gov."}},
        {"Phone_Contacts_2.jpg", "Phone Contacts: FSS",
         {"Flight Service, for briefings, flight plans and NOTAMs: 1-800-WX-BRIEF (1-800-992-7433).",
          "The airport's FSS box names the station that serves it."}},
        {"Phone_Contacts_4.jpg", "Phone Contacts: Lodging and Rental Cars",
         {"The Off-Field Info tab lists the lodging, food, transportation and recreation the directory knows near "
          "each airport; the businesses on the field often arrange rental cars and rooms. Call ahead: hours and "
          "prices change."}},
    };
    return pages;
}

// The words of the text in lines no wider than width pixels.
std::vector<std::string> Wrapped(CGDImage& image, const std::string& text, int width, int points, bool bold)
{
    // Fills lines greedily: a word joins the current line while the result still fits, otherwise
    // the line is closed and the word opens the next. With room for \"aa bb\" but not for \"aa bb
    // cc\", the result is \"aa bb\" and \"cc\". The image serves only to measure.
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
        // Moves past the space, or to the end after the last word, so each pass makes progress and
        // the loop ends.
        at = space == std::string::npos ? text.size() : space + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        // Testing for an empty line first means that a single word wider than the width gets a
        // line to itself, uncut, instead of pushing out an empty line before it. Such a line is
        // the one case where the result exceeds the width.
        if (!line.empty() && image.GetTextExtent(longer, points, bold).cx > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop pushes a line only when the next word overflows it, so the last one is still
    // waiting here. Empty text has none and yields no lines.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

int LineHeight(CGDImage& image, int points, bool bold)
{
    // The sample joins a tall capital with a letter that hangs below the baseline, so the measured
    // height covers both, and 4 pixels of gap are added. The floor of points + 6 keeps lines apart
    // even if the measured height is small: 10 points never give less than 16 pixels, 14 points
    // never less than 20.
    return std::max(points + 6, image.GetTextExtent("Mg", points, bold).cy + 4);
}

// A page of text: a blue title band, the paragraphs, the sample notice.
std::unique_ptr<CGDImage> DrawGuidePage(const std::string& title, const std::vector<std::string>& paragraphs)
{
    // A scratch picture that is never shown. The page's height depends on how its text wraps, so
    // the text has to be measured before the page itself can be created.
    CGDImage measure(8, 8);
    const int textWidth = kPageWidth - 2 * kGuideMargin;
    const std::vector<std::string> titleLines = Wrapped(measure, title, textWidth, kTitlePoints, true);
    const int titleHeight = LineHeight(measure, kTitlePoints, true);
    // Leaves 8 pixels above the title lines and 8 below, matching the start at y = 8 when they are
    // drawn. With a title line height of 20, one line gives a band of 36 and two lines give 56.
    const int bandHeight = 16 + int(titleLines.size()) * titleHeight;
    std::vector<std::vector<std::string>> blocks;
    const int lineHeight = LineHeight(measure, kTextPoints, false);
    // This sum has to follow the same steps as the drawing below, or the text would run off the
    // page. With a band of 36, a line height of 16 and paragraphs of 3 and 2 lines, it is 36 + 24,
    // then 56 and 40 for the paragraphs, then 32 + 24 for the foot: 212.
    int height = bandHeight + kGuideMargin;
    for (const std::string& paragraph : paragraphs) {
        // The wrapped lines are kept and drawn later as they are, so the number of lines counted
        // into the height is the number that appears.
        blocks.push_back(Wrapped(measure, paragraph, textWidth, kTextPoints, false));
        height += int(blocks.back().size()) * lineHeight + lineHeight / 2;
    }
    // Room for the closing rule and the notice under it, plus the bottom margin.
    height += 2 * lineHeight + kGuideMargin;
    auto page = std::make_unique<CGDImage>(kPageWidth, height);
    page->FillAll(kGuidePaper);
    FillBox(*page, {0, 0, kPageWidth, bandHeight}, kDirectoryBlue);
    int y = 8;
    for (const std::string& line : titleLines) {
        page->DrawText(line, {kGuideMargin, y}, kGuidePaper, kTitlePoints, true, -1);
        y += titleHeight;
    }
    // Starts again from the band and not from where the title loop stopped. Only half the margin
    // counted into the height is used here; the other half ends up as extra room at the foot.
    y = bandHeight + kGuideMargin / 2;
    for (const auto& block : blocks) {
        for (const std::string& line : block) {
            page->DrawText(line, {kGuideMargin, y}, kGuideInk, kTextPoints, false, -1);
            y += lineHeight;
        }
        y += lineHeight / 2;
    }
    // In the example of 212 pixels, y is now 36 + 12 + 96 = 144, which leaves 68 pixels for the
    // rule, the notice 8 pixels below it and the free space at the bottom.
    page->DrawLine(kGuideMargin, y, kPageWidth - kGuideMargin, y, kGuideInk);
    page->DrawText(kGuideSampleNotice, {kGuideMargin, y + 8}, 0xB00000, kTextPoints, true, -1);
    // Drawn last so that neither the paper nor the band covers the frame. The last column and row
    // are width - 1 and height - 1; a frame at the full size would lose its right and bottom
    // sides.
    page->DrawRectangle({0, 0, kPageWidth - 1, height - 1}, kDirectoryBlue, false);
    return page;
}

// The help topics' two example pictures: a boxed section as the airport
// page draws it, with a plain drawing of what the box holds.
std::unique_ptr<CGDImage> DrawExampleBox(const std::string& title, bool airspace)
{
    // As wide as the images/header_blue_bot.jpg strip that WriteDirectoryArt makes, so a change to
    // one calls for the same change to the other.
    constexpr int kWidth = 346;
    constexpr int kHeight = 300;
    auto box = std::make_unique<CGDImage>(kWidth, kHeight);
    box->FillAll(kGuidePaper);
    FillBox(*box, {0, 0, kWidth, 30}, kDirectoryBlue);
    box->DrawText(title, {8, 8}, kGuidePaper, 10, true, -1);
    box->DrawText("Click image to enlarge", {200, 10}, kGuidePaper, 8, false, -1);
    const int cx = kWidth / 2;
    const int cy = 150;
    box->SetThickness(1);
    if (airspace) {
        // DrawArc takes the full width and height, hence twice the radius. The largest ring spans
        // rows 50 to 250 around the centre at 150, which keeps it clear of the title band above,
        // ending at 30, and of the notice below, starting at 276.
        for (int r : {100, 70, 40})
            box->DrawArc(cx, cy, 2 * r, 2 * r, 0, 360, 0x1F3F9F);
        // Starts 2 pixels outside the middle ring of radius 70, so the letter stands in the gap
        // before the outer ring at 100.
        box->DrawText("B", {cx + 72, cy - 8}, 0x1F3F9F, 9, true, -1);
    }
    // Two crossing runways.
    box->SetThickness(7);
    // Both runways run through the centre, because their ends are mirrored about it. They come
    // after the rings so that they lie on top of them.
    box->DrawLine(cx - 80, cy + 40, cx + 80, cy - 40, kGuideInk);
    box->DrawLine(cx - 30, cy - 60, cx + 30, cy + 60, kGuideInk);
    // Thickness stays with the picture, so without this the frame below would be drawn 7 pixels
    // wide.
    box->SetThickness(1);
    box->DrawText(kGuideSampleNotice, {8, kHeight - 24}, 0xB00000, 9, true, -1);
    box->DrawRectangle({0, 0, kWidth - 1, kHeight - 1}, kDirectoryBlue, false);
    return box;
}

// A plain locator map of a business: streets, the business's block marked.
std::unique_ptr<CGDImage> DrawLocation(int number)
{
    constexpr int kWidth = 120;
    constexpr int kHeight = 90;
    auto map = std::make_unique<CGDImage>(kWidth, kHeight);
    map->FillAll(0xF4F0E0);
    // The number shifts the first street, so each business gets its own map while the same number
    // always gives the same one. Number 1 starts at 10 + 7 = 17 and draws streets at 17, 51, 85
    // and 119; number 3 starts at 10 + 21 % 20 = 11.
    for (int x = 10 + number * 7 % 20; x < kWidth; x += 34)
        FillBox(*map, {x, 0, x + 5, kHeight}, kGuidePaper);
    // The cross streets shift in the same way with other factors, so the two directions do not
    // move in step: number 1 puts them at rows 17, 45 and 73.
    for (int y = 12 + number * 5 % 16; y < kHeight; y += 28)
        FillBox(*map, {0, y, kWidth, y + 5}, kGuidePaper);
    // The remainders bound the block for any number from 0 up: bx is 20 to 89 and by is 20 to 59,
    // so its far corner is at most (103, 71). That stays inside the map and above the caption,
    // which starts at row 74. Number 1 gives (43, 37).
    const int bx = 20 + number * 23 % 70;
    const int by = 20 + number * 17 % 40;
    // Painted after the streets, so a street that crosses the block cannot hide it.
    FillBox(*map, {bx, by, bx + 14, by + 12}, 0xB00000);
    map->DrawText("SAMPLE", {4, kHeight - 16}, kGuideInk, 7, true, -1);
    map->DrawRectangle({0, 0, kWidth - 1, kHeight - 1}, kGuideInk, false);
    return map;
}

// A plain canvas of one colour with no transparent colour set. It serves both as a finished strip
// and as the ground that other pictures are drawn on.
std::unique_ptr<CGDImage> Filled(int width, int height, int colour)
{
    auto picture = std::make_unique<CGDImage>(width, height);
    picture->FillAll(colour);
    return picture;
}

// A tab button's end: the button's colour with a rounded outer edge.
std::unique_ptr<CGDImage> ButtonCap(int colour, bool left)
{
    // Nine by 19 pixels, the height of the button's middle strip, so that the two caps and the
    // strip between them line up.
    auto cap = Filled(9, 19, kGuidePaper);
    // Squares off the inner half of the top rows, the side that meets the middle strip: columns
    // from 4 on for a left cap, columns up to 5 for a right one.
    FillBox(*cap, {left ? 4 : 0, 0, left ? 9 : 5, 19}, colour);
    // The disc has radius 4 about (4, 4) and so spans the whole width. One disc therefore serves
    // both ends: its outer quarter gives the curve and the rest falls on pixels that are filled
    // anyway.
    cap->FillCircle(4, 4, 4, colour);
    // From row 4 down the cap is full width, so only the top outer corner is rounded and the
    // bottom stays square.
    FillBox(*cap, {0, 4, 9, 19}, colour);
    // Has to come last, because the disc and the lower fill both reach the outer column. It turns
    // that column, 0 on the left or 8 on the right, back to white as a thin gap beside the button.
    FillBox(*cap, {left ? 0 : 8, 0, left ? 1 : 9, 19}, kGuidePaper);
    return cap;
}

// Saves files below one root folder, with Jpeg and Gif encoding in memory and passing their bytes
// to Write. A failed write leaves its path in the caller's error string; success never clears that
// string, so the caller starts with an empty one.
class CArtWriter {
public:
    // The error string is held by reference and has to outlive the writer. The root is taken by
    // value and moved into place.
    CArtWriter(std::string root, std::string& error) : m_root(std::move(root)), m_error(error) {}

    bool Write(const std::string& name, const std::string& bytes)
    {
        // The name may contain subfolders but has to be relative, since joining an absolute path
        // would discard the root.
        const std::filesystem::path path = std::filesystem::path(m_root) / name;
        std::error_code ignored;
        // Creates the missing folders on the way, such as images. Its own error is not looked at,
        // because a folder that could not be made causes the open below to fail, and that is
        // reported. A folder that already exists is no error.
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing before the test matters: the last bytes may leave the buffer only now, and a
        // full disk would show up here. A failed open has already marked the stream as failed, so
        // one test covers opening, writing and closing.
        file.close();
        if (!file)
            m_error = path.string();
        return static_cast<bool>(file);
    }

    bool Jpeg(const std::string& name, const CGDImage& picture, int quality = 85)
    {
        // An empty result means that encoding failed; no file is then touched and false is
        // returned without a path in the error string. The functions that start the work fill in
        // the folder for that case.
        const auto bytes = picture.EncodeJpeg(quality);
        return !bytes.empty() && Write(name, std::string(bytes.begin(), bytes.end()));
    }

    // A palette GIF of the picture; transparent where it has that colour.
    bool Gif(const std::string& name, const CGDImage& picture, int transparent = -1)
    {
        // Makes a palette image, the kind GIF stores, with at most 256 colours. The picture is
        // copied into it pixel by pixel, which also builds the palette as new colours turn up.
        gdImagePtr image = gdImageCreate(picture.GetWidth(), picture.GetHeight());
        if (!image)
            return false;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x) {
                // Only the three colour bytes are kept. Anything above them would upset both the
                // palette lookup and the comparison with the transparent colour.
                const int rgb = picture.GetPixel(x, y) & 0xFFFFFF;
                // Looks for the colour among those already in the palette and gets a negative
                // number if it is not there. The second call then adds it or, once all 256 entries
                // are taken, returns the closest one, so every pixel gets a valid index.
                int index = gdImageColorExact(image, rgb >> 16, (rgb >> 8) & 255, rgb & 255);
                if (index < 0)
                    index = gdImageColorResolve(image, rgb >> 16, (rgb >> 8) & 255, rgb & 255);
                gdImageSetPixel(image, x, y, index);
                // Compares the picture's own colour and not the palette entry. The default of -1
                // can never match, since rgb lies between 0 and 0xFFFFFF, so such a GIF stays
                // opaque. Marking the same index again for later pixels changes nothing.
                if (rgb == transparent)
                    gdImageColorTransparent(image, index);
            }
        int size = 0;
        // Encodes into a block that the gd library allocates and the caller has to release with
        // gdFree.
        void* bytes = gdImageGifPtr(image, &size);
        // The encoded bytes do not depend on the image, so it is released here, before the test,
        // and cannot leak when encoding fails.
        gdImageDestroy(image);
        if (!bytes)
            return false;
        // The bytes are copied into a string for Write, and the result is stored so that the block
        // can be freed whether or not writing succeeded.
        const bool written = Write(name, std::string(static_cast<const char*>(bytes), std::size_t(size)));
        gdFree(bytes);
        return written;
    }

private:
    std::string m_root;
    // Belongs to the caller and is assigned only when a write fails.
    std::string& m_error;
};

// The print style sheet: a page of the report ends where its table is marked,
// and the report's fixed-width tables and pictures shrink to the paper.
const char* const kPrintStyle =
    "/* The directory's printed report. */\n"
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 10pt; margin: 0; }\n"
    "h2 { font-size: 14pt; margin: 4px 0; }\n"
    "h3 { font-size: 11pt; margin: 4px 0; }\n"
    "h4 { font-size: 10pt; margin: 2px 4px; }\n"
    ".breakhere { page-break-after: always; break-after: page; }\n"
    // The airport's sections name the page's classes: frequency boxes side by
    // side, headings in the directory's blue.
    ".freqbox { display: inline-block; vertical-align: top; margin: 2px; padding: 0 4px; border: 1px solid #999999; }\n"
    ".sub_heading { color: #1F3F9F; }\n"
    ".box { margin: 2px 6px; }\n"
    "@media print {\n"
    "  table { max-width: 100%; }\n"
    // A section (its grey title row over its content, a table inside the
    // page's own) starts a new page rather than leave its title alone at
    // the foot of one.
    "  table[width='812'] table[width='100%'][cellpadding='0'] table[width='100%'][cellpadding='0'] {\n"
    "    break-inside: avoid; page-break-inside: avoid; }\n"
    "  tr { break-inside: avoid; page-break-inside: avoid; }\n"
    "  table[width='812'] { width: 100%; }\n"
    "  img { max-width: 100%; height: auto; }\n"
    "}\n";

// The picture a pane shows in place of data that is not installed: on the
// pane's own pale yellow, what is missing and what Upgrade below it does.
// Its height leaves the pane's button (520 pixels down or more) clear.
struct SPlaceholder {
    const char* file;
    // Drawn as one line without wrapping, so it has to fit the blue band; the text below it is
    // wrapped.
    const char* title;
    const char* text;
};

// WritePlaceholderArt draws every entry, so a new pane picture needs only a new entry here.
const SPlaceholder kPlaceholders[] = {
    {"NoApproaches.jpg", "Approach Plates Not Installed",
     "This installation holds no approach plates. Upgrade, below, opens the data updates, where the plates of "
     "your region can be added; the Approach tab then lists each airport's plates."},
    {"NoZuriraZaruv.jpg", "Airport Directory Not Installed",
     "This installation holds no airport directory. Upgrade, below, opens the data updates, where the directory "
     "of your region can be added; this tab then shows each airport's information, businesses and fuel prices."},
    {"NoRasters.jpg", "Scanned Charts Not Installed",
     "This installation holds no scanned charts. Upgrade, below, opens the data updates, where the sectional, "
     "terminal and low altitude charts of your region can be added."},
};

std::unique_ptr<CGDImage> DrawPlaceholder(const SPlaceholder& placeholder)
{
    constexpr int kWidth = 560;
    constexpr int kHeight = 500;
    constexpr int kPaneYellow = 0xFEFF99;
    auto picture = Filled(kWidth, kHeight, kPaneYellow);
    // The band leaves 30 pixels free at each side and covers rows 40 to 110; the text starts at
    // row 150, clear of it.
    FillBox(*picture, {30, 40, kWidth - 30, 110}, kDirectoryBlue);
    picture->DrawText(placeholder.title, {50, 60}, kGuidePaper, 18, true, -1);
    int y = 150;
    const int lineHeight = LineHeight(*picture, 12, false);
    // Keeps 50 pixels free on both sides, so lines are at most 460 wide. Unlike a guide page, this
    // picture has a fixed height: with lines of 18 pixels, twelve of them end at row 366, just
    // above the arrow that starts at 380. A longer text would run into the arrow.
    for (const std::string& line : Wrapped(*picture, placeholder.text, kWidth - 100, 12, false)) {
        picture->DrawText(line, {50, y}, kGuideInk, 12, false, -1);
        y += lineHeight;
    }
    // An arrow down to the button.
    picture->SetThickness(4);
    // The shaft runs down the middle from row 380 to 470. The two strokes after it start at the
    // tip, (280, 470), and go back up to (264, 450) and (296, 450) to form the head.
    picture->DrawLine(kWidth / 2, kHeight - 120, kWidth / 2, kHeight - 30, kDirectoryBlue);
    picture->DrawLine(kWidth / 2, kHeight - 30, kWidth / 2 - 16, kHeight - 50, kDirectoryBlue);
    picture->DrawLine(kWidth / 2, kHeight - 30, kWidth / 2 + 16, kHeight - 50, kDirectoryBlue);
    picture->SetThickness(1);
    return picture;
}

} // namespace

// Returns false at the first failure and leaves the files written until then in place. Existing
// files of the same names are replaced, so it can be run again on the same folder.
bool WriteDirectoryArt(const std::string& dataRoot, std::string& error)
{
    // All names below are relative to this folder; the writer creates the subfolders they mention.
    CArtWriter out(dataRoot + "/Services/ZuriraZaruv", error);
    bool ok = out.Write("print.css", kPrintStyle);
    // The tab buttons: the chosen one dark blue, the others light.
    for (const auto& [look, colour] : {std::pair<const char*, int>{"on", kDirectoryBlue}, {"off", kButtonOff}}) {
        // The test of ok comes first, so after a failure the picture is not even drawn and the
        // error string keeps the path of the file that failed first.
        ok = ok && out.Jpeg(std::string("images/button_") + look + "_leftcap.jpg", *ButtonCap(colour, true));
        ok = ok && out.Jpeg(std::string("images/button_") + look + "_bg.jpg", *Filled(8, 19, colour));
        ok = ok && out.Jpeg(std::string("images/button_") + look + "_rightcap.jpg", *ButtonCap(colour, false));
    }
    // A single white pixel with white as its transparent colour, so nothing of it is visible and
    // it only takes up room. It has to be a GIF, because JPEG has no transparency.
    ok = ok && out.Gif("images/spacer.gif", *Filled(1, 1, kGuidePaper), kGuidePaper);
    ok = ok && out.Jpeg("images/header_blue.jpg", *Filled(8, 30, kDirectoryBlue));
    {
        auto bottom = Filled(346, 7, kGuidePaper);
        FillBox(*bottom, {0, 0, 346, 2}, kDirectoryBlue);
        FillBox(*bottom, {0, 0, 1, 7}, kDirectoryBlue);
        FillBox(*bottom, {345, 0, 346, 7}, kDirectoryBlue);
        FillBox(*bottom, {0, 5, 346, 7}, kDirectoryBlue);
        ok = ok && out.Jpeg("images/header_blue_bot.jpg", *bottom);
    }
    ok = ok && out.Jpeg("footer_blank.jpg", *Filled(16, 35, 0xE8ECF8));
    // The pair of iterators builds the vector of strings that DrawGuidePage expects from the
    // table's plain character pointers. Quality 60 replaces the default of 85, which makes these
    // many pages smaller on disk.
    for (const SGuidePage& page : GuidePages())
        ok = ok && out.Jpeg(page.file, *DrawGuidePage(page.title, {page.paragraphs.begin(), page.paragraphs.end()}), 60);
    ok = ok && out.Jpeg("help-airport_diagram.jpg", *DrawExampleBox("Airport Diagram", false));
    ok = ok && out.Jpeg("help-airspace_graphic.jpg", *DrawExampleBox("Airspace Graphic", true));
    // The sample businesses' location pictures (numbers 1 to 6).
    for (int number = 1; number <= 6; ++number)
        ok = ok && out.Gif("Images/Locations/" + std::to_string(number) + ".gif", *DrawLocation(number));
    // Only Write records a path. When encoding or creating an image fails instead, the string is
    // still empty, and the folder is given so that the caller has something to report. A path
    // already recorded is kept.
    if (!ok && error.empty())
        error = dataRoot + "/Services/ZuriraZaruv";
    return ok;
}

// Follows the same pattern as WriteDirectoryArt for another folder: one picture per table entry, a
// stop at the first failure, and false with the error string filled in.
bool WritePlaceholderArt(const std::string& dataRoot, std::string& error)
{
    CArtWriter out(dataRoot + "/Services/Quazel/images", error);
    bool ok = true;
    for (const SPlaceholder& placeholder : kPlaceholders)
        ok = ok && out.Jpeg(placeholder.file, *DrawPlaceholder(placeholder));
    // Covers a failed encoding, which returns false without recording a path.
    if (!ok && error.empty())
        error = dataRoot + "/Services/Quazel/images";
    return ok;
}
