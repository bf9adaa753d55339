#!/usr/bin/env python3
"""Writes the Washington sources of the program's data set into tools/sources
from the raw sources (the data-sources folder beside the clone): the rows of
Washington's airports, navaids, fixes, obstacles and of the airways and
procedures that touch them, and only the columns the importer reads, in the
layout of the raw folder.

    tools/sources/extract_washington.py <data-sources> tools/sources
"""

import csv
import os
import shutil
import sys

STATE = "WA"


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


def main(root, out):
    nasr, nasr26 = "faa-nasr-csv-2025-03-20", "faa-nasr-csv-2026-01-22"
    lids = [r for r in read(root, nasr + "/LID.csv") if r["STATE"] == STATE]
    write(out, nasr + "/LID.csv", ["LOC_ID", "STATE", "CITY", "LID_GROUP", "FAC_TYPE", "FAC_NAME"], lids)
    landing = {r["LOC_ID"] for r in lids if r["LID_GROUP"] == "LANDING FACILITY"}

    base = [r for r in read(root, nasr26 + "/APT_BASE_subset_3char_ids.csv") if r["ARPT_ID"] in landing]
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

    navaids = [r for r in read(root, nasr26 + "/NAV_BASE.csv") if r["STATE_CODE"] == STATE]
    write(out, nasr26 + "/NAV_BASE.csv",
          ["NAV_ID", "NAV_TYPE", "STATE_CODE", "NAME", "LAT_DECIMAL", "LONG_DECIMAL", "ALT_CODE", "MAG_VARN",
           "MAG_VARN_HEMIS", "FREQ"], navaids)
    fixes = [r for r in read(root, nasr + "/FIX_CHRT.csv") if r["STATE_CODE"] == STATE]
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

    positions = "faa-nasr-positions-2025-spring/positions.csv"
    wanted = [r for r in read(root, positions) if r["ident"] in points | keys]
    write(out, positions, ["ident", "latitude_deg", "longitude_deg"], wanted)

    dof = "faa-dof-2024-02-18/53-WA.Dat"
    os.makedirs(os.path.join(out, os.path.dirname(dof)), exist_ok=True)
    with open(os.path.join(root, dof), encoding="latin-1") as f, \
            open(os.path.join(out, dof), "w", encoding="latin-1", newline="\n") as o:
        for line in f:
            o.write(line.rstrip("\r\n")[:94].rstrip() + "\n")

    for path in ("wmm2025/WMM2025.COF", "wmm2025/LICENSE-magvar-npm.txt", oa + "/LICENSE",
                 "vrs-standing-data-airports-2026-08-19/LICENSE", "README.md"):
        os.makedirs(os.path.join(out, os.path.dirname(path)), exist_ok=True)
        target = os.path.join(out, "SOURCES.md" if path == "README.md" else path)
        shutil.copyfile(os.path.join(root, path), target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
