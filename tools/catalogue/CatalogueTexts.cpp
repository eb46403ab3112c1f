#include "CatalogueTexts.h"

#include <array>

namespace {

struct Entry {
    int number;
    const char* de;
    const char* en;
    const char* fr;
};

// clang-format off
const std::array DescriptionTable = {
    Entry{Desc::Weight, "Gewicht", "Weight", "Poids"},
    Entry{Desc::OilCharge, "Ölfüllung", "Oil charge", "Charge d'huile"},
    Entry{Desc::Cylinders, "Zylinderzahl", "Number of cylinders", "Nombre de cylindres"},
    Entry{Desc::Bore, "Bohrung", "Bore", "Alésage"},
    Entry{Desc::Stroke, "Hub", "Stroke", "Course"},
    Entry{Desc::SweptVolume, "Hubvolumen bei 1500 1/min", "Swept volume at 1500 rpm", "Volume balayé à 1500 tr/min"},
    Entry{Desc::NominalSpeed, "Nenndrehzahl 50 Hz", "Nominal speed 50 Hz", "Vitesse nominale 50 Hz"},
    Entry{Desc::Displacement50, "Fördervolumen 50 Hz", "Displacement 50 Hz", "Débit volumique 50 Hz"},
    Entry{Desc::Displacement60, "Fördervolumen 60 Hz", "Displacement 60 Hz", "Débit volumique 60 Hz"},
    Entry{Desc::MaxPressureLow, "Max. zul. Druck Niederdruckseite", "Max. allowable pressure, low side", "Pression max. admissible côté BP"},
    Entry{Desc::MaxPressureHigh, "Max. zul. Druck Hochdruckseite", "Max. allowable pressure, high side", "Pression max. admissible côté HP"},
    Entry{Desc::Design, "Bauart", "Design", "Construction"},
    Entry{Desc::Length, "Länge", "Length", "Longueur"},
    Entry{Desc::Width, "Breite", "Width", "Largeur"},
    Entry{Desc::Height, "Höhe", "Height", "Hauteur"},
    Entry{Desc::MotorVersion, "Motorausführung", "Motor version", "Version du moteur"},
    Entry{Desc::MaxCurrent, "Max. Betriebsstrom", "Max. operating current", "Courant de service max."},
    Entry{Desc::LockedRotorCurrent, "Anlaufstrom (Rotor blockiert)", "Locked rotor current", "Courant à rotor bloqué"},
    Entry{Desc::MotorCooling, "Motorkühlung", "Motor cooling", "Refroidissement du moteur"},
    Entry{Desc::MaxPowerInput, "Max. Leistungsaufnahme", "Max. power input", "Puissance absorbée max."},
    Entry{Desc::MotorPower, "Motornennleistung", "Rated motor power", "Puissance nominale du moteur"},
    Entry{Desc::StartsPerHour, "Max. Anläufe pro Stunde", "Max. starts per hour", "Démarrages max. par heure"},
    Entry{Desc::HeaterPower, "Ölsumpfheizung", "Crankcase heater", "Résistance de carter"},
    Entry{Desc::PartWindingCurrent, "Anlaufstrom Teilwicklung", "Part winding starting current", "Courant de démarrage bobinage partiel"},
    Entry{Desc::OilType, "Ölsorte", "Oil type", "Type d'huile"},
    Entry{Desc::AccCrankcaseHeater, "Ölsumpfheizung", "Crankcase heater", "Résistance de carter"},
    Entry{Desc::AccOilPressure, "Öldruck-Differenzschalter", "Oil pressure differential switch", "Pressostat différentiel d'huile"},
    Entry{Desc::AccShutOffValves, "Absperrventile Saug- und Druckseite", "Suction and discharge shut-off valves", "Vannes d'arrêt aspiration et refoulement"},
    Entry{Desc::AccCapacityControl, "Leistungsregelung", "Capacity control", "Régulation de puissance"},
    Entry{Desc::AccStartUnloading, "Anlaufentlastung", "Start unloading", "Démarrage à vide"},
    Entry{Desc::AccAdditionalFan, "Zusatzlüfter", "Additional fan", "Ventilateur additionnel"},
    Entry{Desc::AccWaterCooling, "Wassergekühlte Zylinderköpfe", "Water-cooled cylinder heads", "Culasses refroidies par eau"},
    Entry{Desc::AccMotorProtection, "Motorschutzgerät", "Motor protection device", "Dispositif de protection du moteur"},
    Entry{Desc::AccDampers, "Schwingungsdämpfer", "Vibration dampers", "Amortisseurs de vibrations"},
    Entry{Desc::AccInverter, "Frequenzumrichter", "Frequency inverter", "Variateur de fréquence"},
    Entry{Desc::AccDischargeSensor, "Druckgastemperaturfühler", "Discharge gas temperature sensor", "Sonde de température de refoulement"},
    Entry{Desc::ControlVoltage, "Steuerspannung", "Control voltage", "Tension de commande"},
    Entry{Desc::Type, "Typ", "Type", "Type"},
    Entry{Desc::Number, "Anzahl", "Number", "Nombre"},
    Entry{Desc::InverterPower, "Umrichterleistung", "Inverter power", "Puissance du variateur"},
    Entry{Desc::OutputFrequency, "Max. Ausgangsfrequenz", "Max. output frequency", "Fréquence de sortie max."},
    Entry{Desc::SensorRange, "Messbereich bis", "Measuring range up to", "Plage de mesure jusqu'à"},
    Entry{Desc::OilSeparator, "Ölabscheider", "Oil separator", "Séparateur d'huile"},
    Entry{Desc::SeparatorVolume, "Inhalt", "Volume", "Contenance"},
    Entry{Desc::Remark, "Bemerkung", "Remark", "Remarque"},
    Entry{Desc::SuctionFilter, "Sauggasfilter", "Suction gas filter", "Filtre d'aspiration"},
    Entry{Desc::FilterArea, "Filterfeinheit", "Filter mesh", "Finesse du filtre"},
    Entry{Desc::Voltage, "Spannung", "Voltage", "Tension"},
    Entry{Desc::Phases, "Phasen", "Phases", "Phases"},
    Entry{Desc::Frequency, "Frequenz", "Frequency", "Fréquence"},
    Entry{Desc::MinFrequency, "Min. Betriebsfrequenz", "Min. operating frequency", "Fréquence de service min."},
    Entry{Desc::MaxFrequency, "Max. Betriebsfrequenz", "Max. operating frequency", "Fréquence de service max."},
    Entry{Desc::EvapMin, "Min. Verdampfungstemperatur", "Min. evaporating temperature", "Température d'évaporation min."},
    Entry{Desc::EvapMax, "Max. Verdampfungstemperatur", "Max. evaporating temperature", "Température d'évaporation max."},
    Entry{Desc::CondMin, "Min. Verflüssigungstemperatur", "Min. condensing temperature", "Température de condensation min."},
    Entry{Desc::CondMax, "Max. Verflüssigungstemperatur", "Max. condensing temperature", "Température de condensation max."},
    Entry{Desc::SuctionTemperature, "Sauggastemperatur", "Suction gas temperature", "Température des gaz aspirés"},
    Entry{Desc::SuctionSuperheat, "Sauggasüberhitzung", "Suction gas superheat", "Surchauffe des gaz aspirés"},
    Entry{Desc::Subcooling, "Unterkühlung", "Subcooling", "Sous-refroidissement"},
    Entry{Desc::NominalFrequency, "Nennfrequenz", "Nominal frequency", "Fréquence nominale"},
    Entry{Desc::Note, "Hinweis", "Note", "Remarque"},
    Entry{Desc::HoleDistanceLength, "Lochabstand Länge", "Hole distance, length", "Entraxe des trous, longueur"},
    Entry{Desc::HoleDistanceWidth, "Lochabstand Breite", "Hole distance, width", "Entraxe des trous, largeur"},
    Entry{Desc::MountingHole, "Befestigungsbohrung", "Mounting hole", "Trou de fixation"},
    Entry{Desc::OilSightGlass, "Ölschauglas", "Oil sight glass", "Voyant d'huile"},
    Entry{Desc::OilDrain, "Ölablass", "Oil drain", "Vidange d'huile"},
    Entry{Desc::OilFill, "Ölfüllstutzen", "Oil filling connection", "Raccord de remplissage d'huile"},
    Entry{Desc::HighPressureConnection, "Hochdruckanschluss", "High pressure connection", "Raccord haute pression"},
    Entry{Desc::LowPressureConnection, "Niederdruckanschluss", "Low pressure connection", "Raccord basse pression"},
    Entry{Desc::HeaterSleeve, "Tauchhülse Ölsumpfheizung", "Crankcase heater sleeve", "Doigt de gant résistance de carter"},
    Entry{Desc::UnitWeight, "Gewicht", "Weight", "Poids"},
    Entry{Desc::UnitDesign, "Ausführung", "Design", "Exécution"},
    Entry{Desc::Condenser, "Verflüssiger", "Condenser", "Condenseur"},
    Entry{Desc::AirFlow, "Luftvolumenstrom", "Air flow", "Débit d'air"},
    Entry{Desc::WaterFlow, "Kühlwasserstrom", "Cooling water flow", "Débit d'eau de refroidissement"},
    Entry{Desc::HeatTransfer, "Wärmedurchgang UA", "Heat transfer UA", "Transmission thermique UA"},
    Entry{Desc::FanCount, "Anzahl Ventilatoren", "Number of fans", "Nombre de ventilateurs"},
    Entry{Desc::FanDiameter, "Ventilatordurchmesser", "Fan diameter", "Diamètre du ventilateur"},
    Entry{Desc::FanPower, "Leistungsaufnahme je Ventilator", "Power input per fan", "Puissance absorbée par ventilateur"},
    Entry{Desc::Receiver, "Sammler", "Receiver", "Réservoir"},
    Entry{Desc::ReceiverVolume, "Sammlerinhalt", "Receiver volume", "Volume du réservoir"},
    Entry{Desc::MaxCharge, "Max. Kältemittelfüllung", "Max. refrigerant charge", "Charge max. de fluide frigorigène"},
    Entry{Desc::CompressorCount, "Anzahl Verdichter", "Number of compressors", "Nombre de compresseurs"},
    Entry{Desc::UAccMainSwitch, "Hauptschalter", "Main switch", "Interrupteur principal"},
    Entry{Desc::UAccControlPanel, "Schaltschrank", "Control panel", "Armoire électrique"},
    Entry{Desc::UAccFanSpeed, "Drehzahlregelung Ventilatoren", "Fan speed control", "Régulation de vitesse des ventilateurs"},
    Entry{Desc::UAccWeatherCover, "Wetterschutzhaube", "Weather protection cover", "Capot de protection intempéries"},
    Entry{Desc::UAccSightGlass, "Flüssigkeitsschauglas", "Liquid sight glass", "Voyant liquide"},
    Entry{Desc::UAccFilterDrier, "Filtertrockner", "Filter drier", "Filtre déshydrateur"},
    Entry{Desc::UAccHighPressure, "Hochdruckschalter", "High pressure switch", "Pressostat haute pression"},
    Entry{Desc::UAccLowPressure, "Niederdruckschalter", "Low pressure switch", "Pressostat basse pression"},
    Entry{Desc::UAccCrankcaseHeater, "Ölsumpfheizung", "Crankcase heater", "Résistance de carter"},
    Entry{Desc::UAccAcousticHood, "Schallschutzhaube", "Acoustic hood", "Capot acoustique"},
    Entry{Desc::UAccDischargeSensor, "Druckgastemperaturfühler", "Discharge gas temperature sensor", "Sonde de température de refoulement"},
    Entry{Desc::InsulationDamping, "Schalldämmung", "Sound insulation", "Isolation phonique"},
};

const std::array CommentTable = {
    Entry{Comment::OilPoe32, "Polyolesteröl (POE) ISO VG 32", "Polyol ester oil (POE) ISO VG 32", "Huile polyolester (POE) ISO VG 32"},
    Entry{Comment::OilPoe68, "Polyolesteröl (POE) ISO VG 68", "Polyol ester oil (POE) ISO VG 68", "Huile polyolester (POE) ISO VG 68"},
    Entry{Comment::OilPoe170, "Polyolesteröl (POE) ISO VG 170", "Polyol ester oil (POE) ISO VG 170", "Huile polyolester (POE) ISO VG 170"},
    Entry{Comment::OilMineral, "Mineralöl ISO VG 46", "Mineral oil ISO VG 46", "Huile minérale ISO VG 46"},
    Entry{Comment::OilPao68, "Polyalphaolefinöl (PAO) ISO VG 68", "Polyalphaolefin oil (PAO) ISO VG 68", "Huile polyalphaoléfine (PAO) ISO VG 68"},
    Entry{Comment::OilRemark, "Ölwechsel nach den ersten 100 Betriebsstunden empfohlen", "Oil change recommended after the first 100 operating hours", "Vidange recommandée après les 100 premières heures de service"},
    Entry{Comment::DesignReciprocating, "Halbhermetischer Hubkolbenverdichter, sauggasgekühlt", "Semi-hermetic reciprocating compressor, suction gas cooled", "Compresseur à pistons semi-hermétique refroidi par les gaz aspirés"},
    Entry{Comment::DesignScrew, "Halbhermetischer Schraubenverdichter mit integriertem Ölabscheider", "Semi-hermetic screw compressor with integrated oil separator", "Compresseur à vis semi-hermétique avec séparateur d'huile intégré"},
    Entry{Comment::DesignScrewEconomiser, "Halbhermetischer Schraubenverdichter mit Economiser-Anschluss", "Semi-hermetic screw compressor with economiser port", "Compresseur à vis semi-hermétique avec raccord économiseur"},
    Entry{Comment::MotorStarDelta, "Drehstrommotor für Direkt- oder Stern-Dreieck-Anlauf", "Three-phase motor for direct or star-delta start", "Moteur triphasé pour démarrage direct ou étoile-triangle"},
    Entry{Comment::MotorPartWinding, "Teilwicklungsmotor Y/YY (50 % / 50 %)", "Part winding motor Y/YY (50 % / 50 %)", "Moteur à bobinage partiel Y/YY (50 % / 50 %)"},
    Entry{Comment::MotorSinglePhase, "Einphasenmotor mit Betriebs- und Anlaufkondensator", "Single-phase motor with run and start capacitor", "Moteur monophasé avec condensateurs de service et de démarrage"},
    Entry{Comment::MotorInverter, "Drehstrommotor für Frequenzumrichterbetrieb 30-70 Hz", "Three-phase motor for inverter operation 30-70 Hz", "Moteur triphasé pour variateur de fréquence 30-70 Hz"},
    Entry{Comment::SuctionLine, "Saugleitung", "Suction line", "Conduite d'aspiration"},
    Entry{Comment::DischargeLine, "Druckleitung", "Discharge line", "Conduite de refoulement"},
    Entry{Comment::EconomiserLine, "Economiser", "Economiser", "Économiseur"},
    Entry{Comment::Solder, "Lötanschluss", "Solder connection", "Raccord à braser"},
    Entry{Comment::Flange, "Flanschanschluss", "Flange connection", "Raccord à bride"},
    Entry{Comment::Thread, "Gewindeanschluss", "Threaded connection", "Raccord fileté"},
    Entry{Comment::OilEqualiser, "Ölausgleich", "Oil equalisation", "Égalisation d'huile"},
    Entry{Comment::LiquidInjection, "Flüssigkeitseinspritzung", "Liquid injection", "Injection de liquide"},
    Entry{Comment::WaterInlet, "Wassereintritt", "Water inlet", "Entrée d'eau"},
    Entry{Comment::WaterOutlet, "Wasseraustritt", "Water outlet", "Sortie d'eau"},
    Entry{Comment::LiquidLine, "Flüssigkeitsleitung", "Liquid line", "Conduite de liquide"},
    Entry{Comment::RemarkLowTemperature, "erforderlich bei Tiefkühlung", "required for low temperature", "nécessaire en basse température"},
    Entry{Comment::RemarkFactoryFitted, "ab Werk montiert", "factory fitted", "monté en usine"},
    Entry{Comment::RemarkWithFan, "nur zusammen mit Zusatzlüfter", "only together with additional fan", "uniquement avec ventilateur additionnel"},
    Entry{Comment::RemarkSpeedRange, "Betrieb von 30 bis 70 Hz", "operation from 30 to 70 Hz", "fonctionnement de 30 à 70 Hz"},
    Entry{Comment::RemarkHighCondensing, "empfohlen bei Verflüssigung über 50 °C", "recommended for condensing above 50 °C", "recommandé pour une condensation au-dessus de 50 °C"},
    Entry{Comment::NoteDemo, "Demonstrationsdaten: aus einem physikalischen Verdichtermodell berechnet, keine Messwerte. Leistungsdaten nach EN 12900.", "Demonstration data: computed from a physical compressor model, not measured. Performance data to EN 12900.", "Données de démonstration : calculées à partir d'un modèle physique du compresseur, non mesurées. Performances selon EN 12900."},
    Entry{Comment::NoteScrew, "Demonstrationsdaten. Ölkühlung ab tc - t0 > 60 K erforderlich.", "Demonstration data. Oil cooling required above tc - t0 > 60 K.", "Données de démonstration. Refroidissement d'huile nécessaire au-delà de tc - t0 > 60 K."},
    Entry{Comment::NoteUnit, "Demonstrationsdaten. Verflüssigerleistung bei 32 °C Lufteintritt bzw. 25 °C Wassereintritt ausgelegt.", "Demonstration data. Condenser sized for 32 °C air inlet or 25 °C water inlet.", "Données de démonstration. Condenseur dimensionné pour 32 °C d'air ou 25 °C d'eau à l'entrée."},
    Entry{Comment::Thread18Npt, "1/8\" NPTF", "1/8\" NPTF", "1/8\" NPTF"},
    Entry{Comment::Thread14Npt, "1/4\" NPTF", "1/4\" NPTF", "1/4\" NPTF"},
    Entry{Comment::ThreadM22, "M22 x 1,5", "M22 x 1.5", "M22 x 1,5"},
    Entry{Comment::Thread716Unf, "7/16\" - 20 UNF", "7/16\" - 20 UNF", "7/16\" - 20 UNF"},
    Entry{Comment::MotorProtection, "Elektronisches Schutzgerät mit PTC-Wicklungsfühlern", "Electronic protection device with PTC winding sensors", "Protection électronique avec sondes CTP dans le bobinage"},
    Entry{Comment::Inverter, "Frequenzumrichter zum Schaltschrankeinbau", "Frequency inverter for panel mounting", "Variateur de fréquence pour montage en armoire"},
    Entry{Comment::DischargeSensor, "PT1000 im Zylinderkopf", "PT1000 in the cylinder head", "PT1000 dans la culasse"},
    Entry{Comment::OilSeparatorText, "Ölabscheider mit Schwimmerventil", "Oil separator with float valve", "Séparateur d'huile avec vanne à flotteur"},
    Entry{Comment::SuctionFilterText, "Sauggasfilter mit auswechselbarem Einsatz", "Suction gas filter with replaceable cartridge", "Filtre d'aspiration à cartouche remplaçable"},
    Entry{Comment::UnitDesignText, "Verflüssigungssatz auf verzinktem Grundrahmen", "Condensing unit on galvanised base frame", "Groupe de condensation sur châssis galvanisé"},
    Entry{Comment::AirCondenserText, "Luftgekühlter Lamellenverflüssiger, Cu/Al", "Air-cooled finned condenser, Cu/Al", "Condenseur à air à ailettes, Cu/Al"},
    Entry{Comment::WaterCondenserText, "Rohrbündelverflüssiger, Cu/Stahl", "Shell and tube condenser, Cu/steel", "Condenseur multitubulaire, Cu/acier"},
    Entry{Comment::ReceiverText, "Liegender Sammler mit Absperrventil", "Horizontal receiver with shut-off valve", "Réservoir horizontal avec vanne d'arrêt"},
    Entry{Comment::SoundPressure, "Schalldruckpegel in 10 m", "Sound pressure level at 10 m", "Niveau de pression sonore à 10 m"},
    Entry{Comment::AcousticHood, "Schallschutzhaube, -8 dB(A)", "Acoustic hood, -8 dB(A)", "Capot acoustique, -8 dB(A)"},
    Entry{Comment::WinterControl, "Winterregelung (Verflüssigungsdruckregelung)", "Winter control (head pressure control)", "Régulation hiver (pression de condensation)"},
    Entry{Comment::AxialFan, "Axialventilator mit Außenläufermotor", "Axial fan with external rotor motor", "Ventilateur hélicoïde à rotor extérieur"},
    Entry{Comment::HeadFans, "Ventilatoren", "Fans", "Ventilateurs"},
    Entry{Comment::SensorRangeLabel, "Messbereich bis", "Measuring range up to", "Plage de mesure jusqu'à"},
    Entry{Comment::HeadingOilSeparator, "Ölabscheider (Zubehör)", "Oil separator (accessory)", "Séparateur d'huile (accessoire)"},
    Entry{Comment::HeadingSuctionFilter, "Sauggasfilter (Zubehör)", "Suction gas filter (accessory)", "Filtre d'aspiration (accessoire)"},
    Entry{Comment::SuctionSolder, "Saugleitung, Lötanschluss", "Suction line, solder connection", "Conduite d'aspiration, raccord à braser"},
    Entry{Comment::SuctionFlange, "Saugleitung, Flanschanschluss", "Suction line, flange connection", "Conduite d'aspiration, raccord à bride"},
    Entry{Comment::DischargeSolder, "Druckleitung, Lötanschluss", "Discharge line, solder connection", "Conduite de refoulement, raccord à braser"},
    Entry{Comment::DischargeFlange, "Druckleitung, Flanschanschluss", "Discharge line, flange connection", "Conduite de refoulement, raccord à bride"},
    Entry{Comment::EconomiserSolder, "Economiser, Lötanschluss", "Economiser, solder connection", "Économiseur, raccord à braser"},
    Entry{Comment::EconomiserFlange, "Economiser, Flanschanschluss", "Economiser, flange connection", "Économiseur, raccord à bride"},
    Entry{Comment::OilEqualiserThread, "Ölausgleich, Gewindeanschluss", "Oil equalisation, threaded connection", "Égalisation d'huile, raccord fileté"},
    Entry{Comment::LiquidInjectionThread, "Flüssigkeitseinspritzung, Gewindeanschluss", "Liquid injection, threaded connection", "Injection de liquide, raccord fileté"},
    Entry{Comment::LiquidLineThread, "Flüssigkeitsleitung, Gewindeanschluss", "Liquid line, threaded connection", "Conduite de liquide, raccord fileté"},
};
// clang-format on

template <std::size_t N>
QList<TextListRecord> recordsOf(const std::array<Entry, N>& table, int language) {
    QList<TextListRecord> records;
    for (const Entry& e : table) {
        const char* text = language == 1 ? e.de : language == 3 ? e.fr : e.en;
        records.append({e.number, QString::fromUtf8(text)});
    }
    return records;
}

template <std::size_t N> QString englishOf(const std::array<Entry, N>& table, int number) {
    for (const Entry& e : table)
        if (e.number == number)
            return QString::fromUtf8(e.en);
    return {};
}

} // namespace

namespace CatalogueTexts {

QList<TextListRecord> descriptions(int language) {
    return recordsOf(DescriptionTable, language);
}
QList<TextListRecord> comments(int language) {
    return recordsOf(CommentTable, language);
}
QString englishDescription(int number) {
    return englishOf(DescriptionTable, number);
}
QString englishComment(int number) {
    return englishOf(CommentTable, number);
}

} // namespace CatalogueTexts
