#!/usr/bin/env python3
"""Writes the Washington sources of the program's data set into tools/sources
from the raw sources (the data-sources folder beside the clone): the rows of
the airports, navaids, fixes and obstacles of Washington and of the border
strips of Oregon, Idaho and British Columbia around it, and of the airways
and procedures that touch them, and only the columns the importer reads, in
the layout of the raw folder.

    tools/sources/extract_washington.py <data-sources> tools/sources
"""

import csv
import os
import shutil
import sys

STATE = "WA"
# The state and the strips beside it: about 30 nm into Oregon and British
# Columbia, 40 nm into Idaho (Lewiston, Coeur d'Alene).
SOUTH, NORTH, WEST, EAST = 45.0, 49.5, -125.5, -116.2


def in_region(latitude, longitude):
    try:
        return SOUTH <= float(latitude) <= NORTH and WEST <= float(longitude) <= EAST
    except ValueError:
        return False


def read(root, path):
    with open(os.path.join(root, path), newline="", encoding="latin-1") as f:
        return list(csv.DictReader(f))


def write(out, path, columns, rows):
    os.makedirs(os.path.dirname(os.path.join(out, path)), exist_ok=True)
    seen = set()
    with open(os.path.join(out, path), "w", newline="", encoding="latin-1") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(columns)
        for row in rows:
            values = tuple(row[c] for c in columns)
            if values not in seen:
                seen.add(values)
                w.writerow(values)


def dof_degrees(text):
    """ "DD MM SS.SSH" to degrees, north and east positive."""
    parts = text.split()
    value = float(parts[0]) + float(parts[1]) / 60 + float(parts[2][:-1]) / 3600
    return -value if parts[2][-1] in "SW" else value


def write_obstacles(root, out, dof, keep_all):
    """The obstacle file's header and the records in the region (all of them
    for the state's own file), cut after the columns read."""
    os.makedirs(os.path.join(out, os.path.dirname(dof)), exist_ok=True)
    with open(os.path.join(root, dof), encoding="latin-1") as f, \
            open(os.path.join(out, dof), "w", encoding="latin-1", newline="\n") as o:
        for line in f:
            line = line.rstrip("\r\n")
            record = line[:1].isdigit() and line[2:3] == "-"
            if record and not keep_all:
                try:
                    if not in_region(dof_degrees(line[35:47]), dof_degrees(line[48:61])):
                        continue
                except (ValueError, IndexError):
                    pass   # kept, for the importer to tell
            o.write(line[:94].rstrip() + "\n")


def write_directory_sources(root, out, nasr, state_ids):
    """The facts the airport directory takes of the state's own airports:
    runways, attendance, weather stations, ATIS and ILS."""
    for name, key, columns in (
            ("APT_RWY", "ARPT_ID", ["RWY_ID", "RWY_LEN", "RWY_WIDTH", "SURFACE_TYPE_CODE", "RWY_LGT_CODE"]),
            ("APT_ATT", "ARPT_ID", ["SKED_SEQ_NO", "MONTH", "DAY", "HOUR"]),
            ("AWOS", "ASOS_AWOS_ID", ["ASOS_AWOS_TYPE", "PHONE_NO"]),
            ("ATC_ATIS", "FACILITY_ID", ["ATIS_HRS", "ATIS_PHONE_NO"]),
            ("ILS_BASE", "ARPT_ID", ["RWY_END_ID", "ILS_LOC_ID", "SYSTEM_TYPE_CODE", "LOC_FREQ"])):
        rows = [r for r in read(root, "%s/%s.csv" % (nasr, name))
                if r[key] in state_ids and r.get("STATE_CODE", STATE) == STATE]
        write(out, "%s/%s.csv" % (nasr, name), [key] + columns, rows)


def main(root, out):
    nasr, nasr26 = "faa-nasr-csv-2025-03-20", "faa-nasr-csv-2026-01-22"
    positions = "faa-nasr-positions-2025-spring/positions.csv"
    place = {r["ident"]: (r["latitude_deg"], r["longitude_deg"]) for r in read(root, positions)}
    all_base = {r["ARPT_ID"]: r for r in read(root, nasr26 + "/APT_BASE_subset_3char_ids.csv")}

    def airport_in_region(lid):
        # Where the importer finds the airport: the base file, else the
        # positions file by its ICAO or its location identifier.
        base_row = all_base.get(lid)
        if base_row and base_row["LAT_DECIMAL"]:
            return in_region(base_row["LAT_DECIMAL"], base_row["LONG_DECIMAL"])
        icao = base_row["ICAO_ID"] if base_row and base_row["ICAO_ID"] != "NA" else ""
        return in_region(*place.get(icao or lid, ("", "")))

    lids = [r for r in read(root, nasr + "/LID.csv")
            if r["STATE"] == STATE or (r["LID_GROUP"] == "LANDING FACILITY" and airport_in_region(r["LOC_ID"]))]
    write(out, nasr + "/LID.csv", ["LOC_ID", "STATE", "CITY", "LID_GROUP", "FAC_TYPE", "FAC_NAME"], lids)
    landing = {r["LOC_ID"] for r in lids if r["LID_GROUP"] == "LANDING FACILITY"}

    base = [r for r in all_base.values() if r["ARPT_ID"] in landing]
    write(out, nasr26 + "/APT_BASE_subset_3char_ids.csv",
          ["ARPT_ID", "LAT_DECIMAL", "LONG_DECIMAL", "ELEV", "MAG_VARN", "MAG_HEMIS", "ICAO_ID"], base)
    keys = set(landing) | {r["ICAO_ID"] for r in base if r["ICAO_ID"] != "NA"}

    classes = [r for r in read(root, nasr + "/CLS_ARSP.csv") if r["ARPT_ID"] in landing]
    write(out, nasr + "/CLS_ARSP.csv", ["ARPT_ID", "CLASS_B_AIRSPACE", "CLASS_C_AIRSPACE", "CLASS_D_AIRSPACE"],
          classes)

    ours = [r for r in read(root, "ourairports-us-airports-2026-02/us-airports.csv") if r["local_code"] in landing]
    write(out, "ourairports-us-airports-2026-02/us-airports.csv", ["ident", "local_code", "elevation_ft"], ours)
    idents = keys | {r["ident"] for r in ours} | {"K" + lid for lid in landing}
    standing = [r for r in read(root, "vrs-standing-data-airports-2026-08-19/airports-US.csv") if r["Code"] in landing]
    write(out, "vrs-standing-data-airports-2026-08-19/airports-US.csv", ["Code", "AltitudeFeet"], standing)

    oa = "ourairports-2026-08-22"
    runways = [r for r in read(root, oa + "/runways.csv") if r["airport_ident"] in idents]
    write(out, oa + "/runways.csv",
          ["airport_ident", "length_ft", "closed", "le_ident", "le_latitude_deg", "le_longitude_deg",
           "le_heading_degT", "he_ident", "he_latitude_deg", "he_longitude_deg"], runways)
    frequencies = [r for r in read(root, oa + "/airport-frequencies.csv") if r["airport_ident"] in idents]
    write(out, oa + "/airport-frequencies.csv", ["airport_ident", "type", "frequency_mhz"], frequencies)

    navaids = [r for r in read(root, nasr26 + "/NAV_BASE.csv")
               if r["STATE_CODE"] == STATE or in_region(r["LAT_DECIMAL"], r["LONG_DECIMAL"])]
    write(out, nasr26 + "/NAV_BASE.csv",
          ["NAV_ID", "NAV_TYPE", "STATE_CODE", "NAME", "LAT_DECIMAL", "LONG_DECIMAL", "ALT_CODE", "MAG_VARN",
           "MAG_VARN_HEMIS", "FREQ"], navaids)
    fixes = [r for r in read(root, nasr + "/FIX_CHRT.csv")
             if r["STATE_CODE"] == STATE or in_region(*place.get(r["FIX_ID"], ("", "")))]
    write(out, nasr + "/FIX_CHRT.csv", ["FIX_ID", "STATE_CODE"], fixes)
    local_points = {r["FIX_ID"] for r in fixes} | {r["NAV_ID"] for r in navaids}

    segments = read(root, nasr + "/AWY_SEG_ALT.csv")
    touching = {(r["AWY_LOCATION"], r["AWY_ID"]) for r in segments if r["FROM_POINT"] in local_points}
    segments = [r for r in segments if (r["AWY_LOCATION"], r["AWY_ID"]) in touching]
    write(out, nasr + "/AWY_SEG_ALT.csv",
          ["AWY_LOCATION", "AWY_ID", "POINT_SEQ", "FROM_POINT", "FROM_PT_TYPE", "AWY_SEG_GAP_FLAG",
           "MIN_ENROUTE_ALT", "GPS_MIN_ENROUTE_ALT", "MIN_ENROUTE_ALT_OPPOSITE"], segments)
    points = local_points | {r["FROM_POINT"] for r in segments}

    for kind, code in (("DP", "DP_COMPUTER_CODE"), ("STAR", "STAR_COMPUTER_CODE")):
        served = [r for r in read(root, nasr + "/%s_APT.csv" % kind) if r["ARPT_ID"] in landing]
        write(out, nasr + "/%s_APT.csv" % kind, [code, "ARPT_ID"], served)
        codes = {r[code] for r in served}
        routes = [r for r in read(root, nasr + "/%s_RTE.csv" % kind) if r[code] in codes]
        write(out, nasr + "/%s_RTE.csv" % kind, [code, "ROUTE_PORTION_TYPE", "ROUTE_NAME", "POINT_SEQ", "POINT"],
              routes)
        points |= {r["POINT"] for r in routes}

    wanted = [r for r in read(root, positions) if r["ident"] in points | keys]
    write(out, positions, ["ident", "latitude_deg", "longitude_deg"], wanted)

    write_directory_sources(root, out, nasr, {r["LOC_ID"] for r in lids if r["STATE"] == STATE})

    for dof in ("faa-dof-2024-02-18/53-WA.Dat", "faa-dof-2024-02-18/41-OR.Dat", "faa-dof-2024-02-18/16-ID.Dat"):
        write_obstacles(root, out, dof, keep_all=dof.endswith(STATE + ".Dat"))

    for path in ("wmm2025/WMM2025.COF", "wmm2025/LICENSE-magvar-npm.txt", oa + "/LICENSE",
                 "vrs-standing-data-airports-2026-08-19/LICENSE", "README.md"):
        os.makedirs(os.path.join(out, os.path.dirname(path)), exist_ok=True)
        target = os.path.join(out, "SOURCES.md" if path == "README.md" else path)
        shutil.copyfile(os.path.join(root, path), target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
