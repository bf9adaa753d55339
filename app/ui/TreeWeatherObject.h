#pragma once
// One downloaded chart in the DUATS tab's chart tree: its path below
// "WeatherCharts\" ("20120910083000\xnxreg05.png").

#include "CoreObject.h"

#include <string>

class CTreeWeatherObject : public CCoreObject {
public:
    explicit CTreeWeatherObject(std::string path) : m_strPath(std::move(path)) {}

    const std::string& GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
};
