// The writers of the sample sources refuse a source they cannot turn into a
// sound file, saying where.

#include "LayoutFileWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutFileWriter, RefusesBadSourcesSayingWhere)
{
    struct Case {
        const char* layout;
        const char* csv;
        const char* error;   // a part of the message
    };
    const Case cases[] = {
        {"runways", "lat\n1\n", "unknown layout \"runways\""},
        {"obstacles", "lat,lon,elevation\n1,2,3\n", "no column \"height\""},
        {"obstacles", "lat,lon,elevation,height\n1,2,3,4\n1,x,3,4\n", "row 2, column \"lon\""},
        {"airways", "airway,class,point,lat,lon,kind,mea\nV1,1,A,1,2,0,3000\n", "row 1, has an MEA but begins"},
        {"airways", "airway,class,point,lat,lon,kind,mea\nV1,1,A,1,2,0,\nV2,1,B,1,3,0,3000\n",
         "row 2, has an MEA but begins airway V002"},
        {"airways", "airway,class,point,lat,lon,kind,mea\nV1,3,A,1,2,0,\n", "class 3"},
        {"airways", "airway,class,point,lat,lon,kind,mea\nV1,1,A,1,2,16,\n", "kind 16"},
        {"airways", "airway,class,point,lat,lon,kind,mea\nV1234567,1,A,1,2,0,\n", "longer than 7"},
        {"suas", "name,type,lower,upper,remark,boundary\nR,5,0,1,,1 2; 3\n", "\" 3\" is not \"LAT LON\""},
        {"term", "name,type,lower,upper,remark,boundary\nD,4,0,1,,circle 37 -122\n", "is not \"circle LAT LON"},
        {"term", "name,type,lower,upper,remark,boundary\nD,4,0,1,,\n", "empty boundary"},
        {"suas", "name,type,lower,upper,remark,boundary\nR,5,0,1,REMARK LONGER THAN THE FORTY BYTES IT HAS,1 2\n",
         "too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        SCsvTable table;
        std::string error;
        ASSERT_TRUE(ParseCsv(c.csv, table, error)) << error;
        Bytes content;
        EXPECT_FALSE(BuildLayoutFile(c.layout, table, 0, 1, content, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
