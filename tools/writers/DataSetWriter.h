#pragma once
// Writes a whole data set from its readable description, an XML file:
//
//   <DataSet>
//     <Catalogue path="Services\Quazel\subdata.dat">
//       <File id="116" type="1" priority="1" number4="0" folder="US\Nav" name="US Navigation" fileName="airport.dat"/>
//       <Subscription id="1" number2="0" number3="0" product="1" flags="0" exclusion="0" type="1"
//                     name="US VFR" files="116,117"/>
//     </Catalogue>
//     <NavFile id="116" file="airport.dat" source="airports.csv" leading="0" cycle="1" recordBytes="40"
//              ids="1,2,3" name="AIRPORTS">
//       <Field column="icao" type="name"/>            <!-- name, int, microdeg, real, skip -->
//       <Field column="lat" type="microdeg" sort="1"/>
//       <Field type="skip" bytes="4"/>
//     </NavFile>
//     <LayoutFile layout="airways" id="119" file="airway.dat" source="airways.csv" leading="0" cycle="1"
//                 ids="119,0,0" name="AIRWAY"/>   <!-- layouts of LayoutFileWriter.h -->
//     <Html path="Services\ZuriraZaruv\html.dat">
//       <Block name="header" source="html/header.html"/>
//     </Html>
//     <AirportFile id="135" file="comm.dat" source="comms.csv" format="comm" leading="0" cycle="1"
//                  ids="135,0,0" name="COMM" folder="US\Nav"/>   <!-- formats: AirportDetailWriter.h;
//                                                                   folder: instead of the catalogue's -->
//   </DataSet>
//
// Paths in the description are "\"- or "/"-separated. Outputs go below the
// output root; a navigation file goes to the install folder that the catalogue
// gives its id. Sources are read relative to the description's folder.

#include <string>

// False, with the reason in error, when the description or a source is wrong
// or an output cannot be written.
bool WriteDataSet(const std::string& descriptionPath, const std::string& outputRoot, std::string& error);
