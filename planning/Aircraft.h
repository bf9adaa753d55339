#pragma once
// One aircraft profile: identity, fuel, climb, cruise and descent performance,
// check lists, loading stations and the centre-of-gravity envelope. Each
// profile is one XML file (".acft") in the Aircraft folder of the documents.

#include "AllCheckList.h"
#include "CGEnvelope.h"
#include "CoreObject.h"
#include "Distance.h"
#include "MomentArmList.h"

#include <string>

class CAircraft : public CCoreObject {
public:
    // No profile has this id.
    static constexpr int kNoId = -1;

    CAircraft() = default;
    CAircraft(const CAircraft&) = delete;
    CAircraft& operator=(const CAircraft&) = delete;

    // The id that a profile stored under this path carries: the same for
    // the same file name in any folder and any letter case, never kNoId, so
    // ids saved in the settings and in route files find the profile again in
    // later runs.
    static int IdForFile(const std::string& path);

    // Stores the path (and the id that goes with it) and reads the file.
    // 1 when read; 0 when the file cannot be read or its top element is not
    // "Aircraft". An empty file, or one of another version, reads as 1 with
    // every value at its default.
    int ReadFile(const std::string& path);
    // Writes the profile to its file path; false when the file could not be
    // written (the file that was there is then left as it was).
    bool Save() const;
    // Removes the profile's file; a failure throws CFileException.
    void DeleteFile() const;
    // Copies every value, the file path and the id, and deep copies of the
    // check lists, stations and envelope.
    void CopyFrom(const CAircraft& other);

    // Performance. Altitudes in feet, distances in nautical miles.
    CDistance GetClimbDistance(double fromAltitudeFt, double toAltitudeFt) const;
    double GetClimbAltitudeGain(const CDistance& distance) const;
    CDistance GetDescentDistance(double fromAltitudeFt, double toAltitudeFt) const;
    double GetDescentAltitudeLoss(const CDistance& distance) const;
    // Cruise TAS at an altitude and power setting: TAS scaled by the cube
    // root of the power ratio, plus 1 percent per 1000 ft above the
    // reference altitude. A profile without a reference power keeps TAS.
    double GetCruiseTAS(int altitudeFt, int power) const;

    // The text the profile is listed under: "Description  (Registration)".
    std::string GetDisplayText() const;

    const std::string& GetFilePath() const { return m_strFilePath; }
    // Sets the path and the id that goes with it.
    void SetFilePath(const std::string& path);
    int GetId() const { return m_nId; }
    void SetId(int id) { m_nId = id; }
    const std::string& GetManufacturer() const { return m_strManufacturer; }
    void SetManufacturer(const std::string& text) { m_strManufacturer = text; }
    const std::string& GetModel() const { return m_strModel; }
    void SetModel(const std::string& text) { m_strModel = text; }
    int GetYear() const { return m_nYear; }
    void SetYear(int year) { m_nYear = year; }
    const std::string& GetRegistration() const { return m_strRegistration; }
    void SetRegistration(const std::string& text) { m_strRegistration = text; }
    const std::string& GetHomeBase() const { return m_strHomeBase; }
    void SetHomeBase(const std::string& text) { m_strHomeBase = text; }
    const std::string& GetACType() const { return m_strACType; }
    void SetACType(const std::string& text) { m_strACType = text; }
    const std::string& GetACEquip() const { return m_strACEquip; }
    void SetACEquip(const std::string& text) { m_strACEquip = text; }
    const std::string& GetColor() const { return m_strColor; }
    void SetColor(const std::string& text) { m_strColor = text; }
    int GetDuatsProfile() const { return m_nDuatsProfile; }
    void SetDuatsProfile(int profile) { m_nDuatsProfile = profile; }
    const std::string& GetDescription() const { return m_strDescription; }
    void SetDescription(const std::string& text) { m_strDescription = text; }
    double GetFuelOnBoard() const { return m_dFuelOnBoard; }
    void SetFuelOnBoard(double fuel) { m_dFuelOnBoard = fuel; }
    double GetStartupFuel() const { return m_dStartupFuel; }
    void SetStartupFuel(double fuel) { m_dStartupFuel = fuel; }
    int GetROC() const { return m_nROC; }
    void SetROC(int feetPerMinute) { m_nROC = feetPerMinute; }
    double GetClimbFuelFlow() const { return m_dClimbFuelFlow; }
    void SetClimbFuelFlow(double flow) { m_dClimbFuelFlow = flow; }
    double GetClimbTAS() const { return m_dClimbTAS; }
    void SetClimbTAS(double knots) { m_dClimbTAS = knots; }
    int GetPower() const { return m_nPower; }
    void SetPower(int power) { m_nPower = power; }
    int GetAltitude() const { return m_nAltitude; }
    void SetAltitude(int altitudeFt) { m_nAltitude = altitudeFt; }
    double GetFuelFlow() const { return m_dFuelFlow; }
    void SetFuelFlow(double flow) { m_dFuelFlow = flow; }
    double GetTAS() const { return m_dTAS; }
    void SetTAS(double knots) { m_dTAS = knots; }
    int GetROD() const { return m_nROD; }
    void SetROD(int feetPerMinute) { m_nROD = feetPerMinute; }
    double GetDescendFuelFlow() const { return m_dDescendFuelFlow; }
    void SetDescendFuelFlow(double flow) { m_dDescendFuelFlow = flow; }
    double GetDescendTAS() const { return m_dDescendTAS; }
    void SetDescendTAS(double knots) { m_dDescendTAS = knots; }

    CAllCheckList& GetCheckLists() { return m_checkLists; }
    const CAllCheckList& GetCheckLists() const { return m_checkLists; }
    CMomentArmList& GetMomentArms() { return m_momentArms; }
    const CMomentArmList& GetMomentArms() const { return m_momentArms; }
    CCGEnvelope& GetEnvelope() { return m_envelope; }
    const CCGEnvelope& GetEnvelope() const { return m_envelope; }

private:
    // Reads a document; false when its top element is not "Aircraft".
    bool ReadText(std::string text);

    std::string m_strFilePath;
    int m_nId = kNoId;
    std::string m_strManufacturer;
    std::string m_strModel;
    int m_nYear = 0;
    std::string m_strRegistration;
    std::string m_strHomeBase;
    std::string m_strACType;
    std::string m_strACEquip;
    std::string m_strColor;
    int m_nDuatsProfile = 0;
    std::string m_strDescription;
    double m_dFuelOnBoard = 0;
    double m_dStartupFuel = 0;
    int m_nROC = 0;
    double m_dClimbFuelFlow = 0;
    double m_dClimbTAS = 0;
    int m_nPower = 0;
    int m_nAltitude = 0;
    double m_dFuelFlow = 0;
    double m_dTAS = 0;
    int m_nROD = 0;
    double m_dDescendFuelFlow = 0;
    double m_dDescendTAS = 0;
    CAllCheckList m_checkLists;
    CMomentArmList m_momentArms;
    CCGEnvelope m_envelope;
};
