#pragma once
// One NMEA 0183 sentence as a serial GPS receiver sends it: checked for its
// framing and checksum, then split into fields. Field 0 is the five-character
// address after the "$" (talker and type, GPRMC); fields 1 and up are the
// comma-separated data fields, empty ones kept, so field numbers match the
// positions of the NMEA layouts.

#include "Object.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CNmeaSentence : public CObject {
public:
    // text runs from the "$" through the line feed, with or without one or
    // two carriage returns before it.
    explicit CNmeaSentence(const std::string& text);
    // A copy keeps the parse, and drops only the type check of a typed
    // sentence, so the copy can be read as another type.
    CNmeaSentence(const CNmeaSentence& other);
    CNmeaSentence(CNmeaSentence&& other) noexcept;
    CNmeaSentence& operator=(const CNmeaSentence& other) = default;

    // The framing and checksum check of the text, recomputed on each call.
    bool IsValidSentence() const;
    // Whether this sentence is usable: it passed the check and, for the typed
    // sentences, is of their type and carries every field they read.
    bool IsValid() const { return m_valid; }
    // A sentence with a good checksum but longer than the standard's 82
    // characters: not valid, and not to be trusted.
    bool IsTooLong() const { return m_tooLong; }

    std::string GetText() const { return m_text; }
    // "P" for a proprietary sentence, else the two talker letters ("GP");
    // empty for an invalid sentence. Like every field, a view into the
    // sentence's own text, good while the sentence lives.
    std::string_view GetTalker() const;
    // The sentence type: "RMC", or four letters for a proprietary one ("GRMZ");
    // empty for an invalid sentence.
    std::string_view GetType() const;
    // Field 0 (the address) included; 0 for an invalid sentence.
    int GetFieldCount() const { return m_fieldCount; }

protected:
    // A typed sentence refuses a sentence of another type, and one too short
    // to hold the last field its getters read, so no getter ever reads a
    // field the device did not send.
    void RequireLayout(const char* type, int lastField);

    // Field readers for the typed sentences. An invalid sentence, or a field
    // number the sentence does not have, reads as empty, 0 or false.
    std::string_view Field(int index) const;
    bool FieldIs(int index, const char* value) const { return Field(index) == value; }
    int FieldInteger(int index) const;
    double FieldReal(int index) const;
    // ddmm.mmmm (latitude) or dddmm.mmmm (longitude) with its hemisphere
    // field; south and west are negative.
    double FieldLatitude(int value, int hemisphere) const;
    double FieldLongitude(int value, int hemisphere) const;
    // Whether a latitude and a longitude with their hemispheres stand in the
    // four fields from the first on: receivers may claim a fix yet leave them
    // empty, which the readers above would take for 0 N 0 E.
    bool FieldsHoldPosition(int first) const;
    // hhmmss(.ss) as seconds since midnight, fractions left out, and the
    // fraction alone in milliseconds.
    int FieldTimeOfDay(int index) const;
    int FieldMilliseconds(int index) const;

private:
    enum class Framing { Invalid, TooLong, Valid };

    // Where the "*" before the checksum must stand; npos when the text does
    // not end in a line feed or is too short for a sentence.
    size_t ChecksumStar() const;
    // One pass over the text checks its framing and checksum and notes its
    // commas; a valid sentence is then cut into fields at them.
    Framing Parse();
    void Split(const std::uint8_t* commas, size_t commaCount, size_t star);
    double FieldAngle(int value, int hemisphere, size_t degreeDigits, const char* positive) const;

    // The longest sentence the standard allows, "$" through CR LF; it cannot
    // hold more fields than characters.
    static constexpr size_t kLongestSentence = 82;
    static constexpr size_t kMaxFields = kLongestSentence;

    std::string m_text;
    // Where each field begins and ends in the text: the fields are read in
    // place, never copied out.
    std::array<std::uint8_t, kMaxFields> m_fieldBegin{};
    std::array<std::uint8_t, kMaxFields> m_fieldEnd{};
    int m_fieldCount = 0;
    bool m_checked = false;   // passed its framing and checksum check
    bool m_valid = false;
    bool m_tooLong = false;
};
