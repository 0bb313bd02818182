/*
 * Gives compile-time names to the numbers of the string table, so that code can ask for a text
 * without writing a bare number. A plain int goes to LadeText for one entry; a Textlauf goes to
 * TexteVerbinden or TexteZeilenweise for the joined text, or is indexed to get one number for
 * LadeText. The constants hold numbers and no text: a value changed here without moving its table
 * entry makes the name stand for another text, and the compiler does not notice. Some numbers have
 * a name of their own and also lie inside a run, so look at the runs around a number before taking
 * it as free.
 */
#pragma once
// The name of every entry of the string table (resources/strings/de.txt)
// that the code looks up, by what it means, in the table's number ranges.
// Code names a text only through these; a new text is an entry in a free
// number of its range there and its name here (CONTRIBUTING, "Texts").
// A run of consecutive entries shown as one text (a hint, lines of a help,
// the options of a field) is a Textlauf from its first to its last entry;
// entries picked by an index that do not follow each other are an array.
// tests/architecture fails when a number named here is not in the table.

namespace tad {

// Entries von to bis of the string table: joined by TexteVerbinden or
// TexteZeilenweise, or one picked by its place (lauf[0] is entry von).
struct Textlauf {
    // The default 0 to 0 is a run of one entry, number 0, and not an empty run: the joining loop
    // goes on while n <= bis, so it takes a bis below von to yield nothing.
    int von = 0;
    // The last entry belongs to the run, which therefore holds bis - von + 1 entries: {1011, 1013}
    // is three. Whatever lies between the ends is part of it too, whether it has a name here or
    // not.
    int bis = 0;
    // Gives a table number, not a text; the result still has to go through LadeText. i counts from
    // 0 and is not compared with bis: on {1011, 1013} place 2 gives 1013, but place 3 gives 1014,
    // outside the run, and place -1 gives 1010, the number of another text. An index taken from a
    // settings record has to be checked before it comes here.
    constexpr int operator[](int i) const { return von + i; }
};

namespace text {
// 10-40 common buttons and start-up
inline constexpr int Fertig = 10;
// A different entry from Abbrechen (9939). Rewording one leaves the other as it is.
inline constexpr int Abbruch = 20;
inline constexpr int SoftwareWirdGeladen = 30;
inline constexpr int Hilfe = 40;

// 100-210 main menu
inline constexpr int MenueDatei = 100;
// A menu caption's number can go to fensterTitel as well as to LadeText. fensterTitel drops the
// access-key mark and one ellipsis character at the end, so an item and the window it opens can
// share one entry; an edit to the caption then changes both.
inline constexpr int MenueLaden = 101;
inline constexpr int MenueSpeichern = 102;
inline constexpr int MenueDrucken = 103;
inline constexpr int MenueGrafik = 104;
inline constexpr int MenueText = 105;
inline constexpr int MenueEnde = 106;
// The groups of the menu start at 100, 120, 140, 160, 180 and 200. The numbers skipped between
// them have no name here, so a group can take a new item without renumbering the next one.
inline constexpr int MenueKundendaten = 120;
inline constexpr int MenueEinstellungen = 140;
inline constexpr int MenueTelefon = 141;
inline constexpr int MenueTelefonanschluss = 142;
inline constexpr int MenueTelefonnummern = 143;
inline constexpr int MenueRelais = 144;
inline constexpr int MenueZeiten = 145;
inline constexpr int MenueAlarmschleifen = 146;
inline constexpr int MenueMeldungen = 147;
inline constexpr int MenueTexte = 148;
inline constexpr int MenueFunkruf = 149;
inline constexpr int MenueCodes = 150;
inline constexpr int MenueDatenuebertragung = 160;
inline constexpr int MenueProgrammierenLokal = 161;
inline constexpr int MenueProgrammierenFern = 162;
inline constexpr int MenueRuecklesenLokal = 163;
inline constexpr int MenueProgrammEinstellungen = 180;
inline constexpr int MenueSchnittstelle = 181;
inline constexpr int MenueQuickinfo = 182;
inline constexpr int MenueSprache = 183;
inline constexpr int MenueDeutsch = 184;
inline constexpr int MenueEnglisch = 185;
inline constexpr int MenueHollaendisch = 186;
inline constexpr int MenueHilfe = 200;
inline constexpr int MenueInfo = 210;

// 500-584 quick-info texts of the tool bar and status bar
inline constexpr int TippDateiOeffnen = 500;
// More names beginning with Tipp stand at 800 to 960, and TippAnlagen (4565) and TippPruefen
// (9932) stand with their features. Search by name to find them; this block of numbers is not the
// whole set.
inline constexpr int TippDateiSpeichern = 510;
inline constexpr int TippTextDrucken = 520;
inline constexpr int TippGrafikDrucken = 530;
inline constexpr int TippBeenden = 540;
inline constexpr int TippSenden = 550;
inline constexpr int TippFernprogrammierung = 560;
inline constexpr int TippRuecklesen = 570;
inline constexpr int TippKundendaten = 580;
inline constexpr int TippSchnittstelle = 582;
inline constexpr int TippScharfmeldung = 584;

// 600-630 status bar
inline constexpr int KeineDateiGeladen = 600;
// Spelled like the record's field TADDaten::Scharf, but this is a table number: text::Scharf is
// 610 whatever a record holds. Keep the text:: prefix where both are in use.
inline constexpr int Scharf = 610;
inline constexpr int StatusCom = 620;
inline constexpr int StatusFirmware = 630;

// 700-960 overview window: captions and quick-info
inline constexpr int UebersichtTelefonnummern = 700;
inline constexpr int UebersichtNr = 710;
inline constexpr int UebersichtFunkruf = 720;
inline constexpr int UebersichtAktivierungscode = 730;
inline constexpr int UebersichtBestaetigungscode = 740;
inline constexpr int UebersichtText = 750;
inline constexpr int UebersichtScharf = 760;
inline constexpr int UebersichtUnscharf = 770;
inline constexpr int UebersichtGesperrt = 780;
inline constexpr int TippTelefonnummern = 800;
inline constexpr int TippWaehlart = 810;
inline constexpr int TippNachricht = 820;
inline constexpr int TippCodes = 830;
inline constexpr int TippScharfschaltverzoegerung = 840;
inline constexpr int TippScharfschaltung = 850;
inline constexpr int TippAlarmdauer = 860;
// The steps in this block are uneven (860, 865, 870), so a number cannot be worked out from its
// neighbour's. Use the name.
inline constexpr int TippImpulsdauer = 865;
inline constexpr int TippRelaismodus = 870;
inline constexpr int TippSchleifenverzoegerung = 880;
inline constexpr int TippSchleifenmodus = 890;
inline constexpr int TippNetzausfall = 900;
inline constexpr int TippHaupttext = 910;
inline constexpr int TippSchleifentexte = 920;
inline constexpr int TippRufannahme = 930;
inline constexpr int TippWaehlverfahren = 940;
inline constexpr int TippProgrammieren = 950;
inline constexpr int TippWaehlpause = 960;

// 1000-1049 telephone line dialog
inline constexpr int TelefonTitel = 1000;
inline constexpr int TelefonWaehlverfahren = 1001;
// Place 0 is 1002 and place 1 is 1003. The order of the table entries is the order of the places,
// so exchanging the two texts in the table exchanges what the same index shows.
inline constexpr Textlauf TelefonWaehlverfahrenOptionen{1002, 1003};
inline constexpr int TelefonWaehlart = 1010;
// Three options, places 0 to 2. BerichtWaehlarten also has three numbers, so an index that fits
// here fits there, but those numbers are ten apart and these one apart: the index carries over, a
// table number or an offset does not.
inline constexpr Textlauf TelefonWaehlartOptionen{1011, 1013};
inline constexpr int TelefonRufannahme = 1020;
inline constexpr int TelefonKeineRufannahme = 1021;
inline constexpr int TelefonRufannahmeNach = 1022;
inline constexpr int TelefonRuf = 1023;
inline constexpr int TelefonRufen = 1024;
inline constexpr int TelefonWahlwiederholung = 1025;
inline constexpr int TelefonUnendlicheWiederholung = 1026;
inline constexpr int TelefonWaehlpause = 1027;
// Also place 0 of TelefonHinweisEinmal, so the text appears in that joined hint and can be fetched
// alone. When the lines of the run are rearranged, this number has to follow its text.
inline constexpr int TelefonHinweisLuecke = 1030;
// Ten entries, most of them without a name of their own: 1031 and 1032 belong to the run although
// no constant says so. An entry holding a single blank adds nothing when joined, so a run can keep
// its length while its text gets shorter.
inline constexpr Textlauf TelefonHinweisEinmal{1030, 1039};
// Place 3 of TelefonHinweisEinmal (1030 + 3).
inline constexpr int TelefonHinweisBisNull = 1033;
// Starts directly after TelefonHinweisEinmal, which ends at 1039. An eleventh line there would be
// 1040, the first line of this run, and would show up in both hints.
inline constexpr Textlauf TelefonHinweisEndlos{1040, 1049};
// This and the next name are places 6 and 7 of TelefonHinweisEndlos. Rewording either one changes
// the joined hint as well.
inline constexpr int TelefonHinweisWiederholung = 1046;
inline constexpr int TelefonHinweisGebuehren = 1047;

// 1100-1179 phone numbers dialog
inline constexpr int RufnummernTitel = 1100;
inline constexpr int RufnummernRufnummern = 1110;
inline constexpr int RufnummernNr = 1111;
inline constexpr int RufnummernZuordnung = 1120;
// This run, RufnummernSchleifen and RufnummernHinweis lie end to end from 1121 to 1130, with two,
// three and five entries. None of the first two can be lengthened in place: raising the end here
// to 1123 would add the first entry of RufnummernSchleifen as a third option.
inline constexpr Textlauf RufnummernZuordnungOptionen{1121, 1122};
inline constexpr Textlauf RufnummernSchleifen{1123, 1125};
inline constexpr Textlauf RufnummernHinweis{1126, 1130};
inline constexpr int RufnummernLeitstellenbetrieb = 1150;
inline constexpr int RufnummernWarnungTitel = 1160;
// Ten entries up to 1179, the last number of the range given above. A longer warning does not fit
// behind it; reword the lines or move the whole run.
inline constexpr Textlauf RufnummernWarnung{1170, 1179};

// 1200-1224 relays dialog
inline constexpr int RelaisTitel = 1200;
inline constexpr int Relais1 = 1201;
// Equal to Relais1Optionen[0], as RelaisFuerFernschaltung (1203) is Relais1Optionen[1]. The same
// text is reached by meaning or by place, so if the two options change places in the table, these
// two names have to change numbers with them.
inline constexpr int RelaisFuerAlarmanlage = 1202;
inline constexpr Textlauf Relais1Optionen{1202, 1203};
inline constexpr int RelaisFuerFernschaltung = 1203;
inline constexpr int Relais2 = 1210;
inline constexpr int RelaisGehtest = 1215;
inline constexpr int RelaisHinweisAusschluss = 1220;
// Five entries. The first three also have names (1220, 1221, 1222); 1223 and 1224 have none and
// are still taken.
inline constexpr Textlauf RelaisHinweis{1220, 1224};
inline constexpr int RelaisHinweisMitgehen = 1221;
inline constexpr int RelaisHinweisEingang = 1222;

// 1300-1353 times dialog, range check message
inline constexpr int ZeitenTitel = 1300;
inline constexpr int ZeitenAlarmdauer = 1310;
inline constexpr int ZeitenScharfschaltverzoegerung = 1320;
inline constexpr int ZeitenNetzausfallverzoegerung = 1330;
inline constexpr int ZeitenImpulsdauer = 1335;
inline constexpr int ZeitenAusloeseverzoegerungen = 1340;
inline constexpr int ZeitenSchleife = 1341;
inline constexpr int EingabefehlerTitel = 1350;
inline constexpr int EingabefehlerZwischen = 1351;
inline constexpr int EingabefehlerUnd = 1352;
inline constexpr int EingabefehlerEingeben = 1353;

// 1400-1430 alarm loops dialog
inline constexpr int SchleifenTitel = 1400;
inline constexpr int Alarmschleife1 = 1410;
// Six modes, places 0 to 5; SchleifenModusAlarmschleife (1414) is place 3. BerichtSchleifenModi
// has six numbers too, so one index fits both lists as long as a mode is added to the two together
// and at the same place.
inline constexpr Textlauf SchleifenModi{1411, 1416};
inline constexpr int SchleifenModusAlarmschleife = 1414;
// Follows the last mode, 1416, without a gap. A seventh mode cannot be had by raising the end of
// SchleifenModi: place 6 would show this entry.
inline constexpr int SchleifenImpulsausloesung = 1417;
// Covers the two entries named just before and just after it: place 0 is
// SchleifenImpulsausloesung, place 1 is SchleifenZustandsausloesung. Their order in the table
// therefore decides what an index shows.
inline constexpr Textlauf SchleifenAusloesungen{1417, 1418};
inline constexpr int SchleifenZustandsausloesung = 1418;
inline constexpr int Alarmschleife2 = 1420;
inline constexpr int Alarmschleife3 = 1430;

// 1500-1540 spoken texts dialog
inline constexpr int TexteTitel = 1500;
inline constexpr int TexteHaupttext = 1510;
inline constexpr int TexteAllesLoeschen = 1511;
// Not the same entry as TexteWortAnhaengen (9681), just as TexteEntfernen (1513) is not
// TexteWortEntfernen (9682). Further names with this prefix stand at 9678 to 9682.
inline constexpr int TexteAnhaengen = 1512;
inline constexpr int TexteEntfernen = 1513;
inline constexpr int TexteNachOben = 1514;
inline constexpr int TexteNachUnten = 1515;
inline constexpr int TexteSchleife1 = 1520;
inline constexpr int TexteSchleife2 = 1530;
inline constexpr int TexteSchleife3 = 1540;

// 1600-1659 pager and control-centre message dialog, pager prefixes
inline constexpr int NachrichtTitel = 1600;
inline constexpr int NachrichtNumerisch = 1610;
// Nine entries, three of which have names: places 1, 3 and 4 are NachrichtHinweisStern (1612),
// NachrichtHinweisFunkruf (1614) and NachrichtHinweisLeitstelle (1615). A line inserted ahead of
// them shifts their texts, and the three numbers must then be raised too.
inline constexpr Textlauf NachrichtHinweis{1611, 1619};
inline constexpr int NachrichtHinweisStern = 1612;
inline constexpr int NachrichtHinweisFunkruf = 1614;
inline constexpr int NachrichtHinweisLeitstelle = 1615;
inline constexpr int NachrichtScharfmeldung = 1630;
// Ten entries, places 0 to 9. An entry with a single blank still keeps its place, so it does not
// shift an index into the run; in a joined text the same entry disappears.
inline constexpr Textlauf FunkrufVorwahlen{1650, 1659};

// 1700-1740 codes dialog
inline constexpr int CodesTitel = 1700;
inline constexpr int CodesAktivierungscode = 1710;
// The three code hints are built alike, with four entries each: 1711 to 1714, 1721 to 1724 and
// 1731 to 1734. Each begins one number above a named entry that is not part of the run (1710,
// 1720, 1730), so joining a hint does not bring that entry along.
inline constexpr Textlauf CodesHinweisAktivierung{1711, 1714};
inline constexpr int CodesBestaetigungscode = 1720;
inline constexpr Textlauf CodesHinweisBestaetigung{1721, 1724};
inline constexpr int CodesCodenummer = 1730;
inline constexpr Textlauf CodesHinweisCodenummer{1731, 1734};
inline constexpr int CodesDerzeitGueltig = 1736;
inline constexpr int CodesNeu = 1737;
inline constexpr int CodesGesperrt = 1740;

// 1800-1810 personal code entry
inline constexpr int PinTitel = 1800;
inline constexpr int PinBitte = 1810;

// 1900-1953 sending to the local unit
inline constexpr int SendenTitel = 1900;
inline constexpr int SendenGesamtzeit = 1910;
inline constexpr int SendenRestzeit = 1920;
inline constexpr int KeineAntwortTitel = 1930;
// The title, 1930, stays outside the run, so joining gives the body alone. TexteVerbinden breaks
// lines just at entries " .", while TexteZeilenweise adds a break after each text as well; the
// same four entries look different under the two.
inline constexpr Textlauf KeineAntwort{1931, 1934};
inline constexpr int CodeAbgelehntTitel = 1940;
inline constexpr int CodeAbgelehnt = 1941;
inline constexpr int UebertragungsfehlerTitel = 1950;
inline constexpr int Uebertragungsfehler = 1951;
// FernOeffnungsfehler (2060, 2061) and EmpfangOeffnungsfehler (2260, 2261) are separate runs of
// two entries. If the three messages are to read alike, a new wording has to go into each of them.
inline constexpr Textlauf SendenOeffnungsfehler{1952, 1953};

// 1960-1995 firmware warnings and the firmware notice
inline constexpr int FirmwareWarnungTitel = 1960;
// The three firmware warnings have nine entries each and start ten apart, at 1961, 1971 and 1981.
// 1970 and 1980 belong to none of them, so reading one warning from 1961 to 1989 would run into
// numbers no name covers.
inline constexpr Textlauf FirmwareWarnungAnschluss{1961, 1969};
inline constexpr Textlauf FirmwareWarnungSenden{1971, 1979};
inline constexpr Textlauf FirmwareWarnungLaden{1981, 1989};
inline constexpr int FirmwareGespeichert = 1990;
inline constexpr int FirmwareAngeschlossen = 1991;
inline constexpr int FirmwareWirdErmittelt = 1995;

// 2000-2135 remote programming
inline constexpr int FernTitel = 2000;
inline constexpr int FernGesamtzeit = 2010;
inline constexpr int FernRestzeit = 2020;
inline constexpr Textlauf FernOeffnungsfehler{2060, 2061};
inline constexpr int FernAnleitungTitel = 2100;
// Twenty-six entries. To append a line, raise the end to 2136; to insert one in the middle, the
// texts behind it must also move up by one in the table, since the run has no other record of
// their order.
inline constexpr Textlauf FernAnleitung{2110, 2135};

// 2200-2280 reading back from the local unit, link messages
inline constexpr int EmpfangTitel = 2200;
inline constexpr int EmpfangHex = 2225;
inline constexpr int EmpfangZugriffsschutz = 2240;
inline constexpr int EmpfangCodeAbgelehnt = 2241;
inline constexpr Textlauf EmpfangOeffnungsfehler{2260, 2261};
// By name the counterpart of VersionenAbweichendHaendler, which stands far away at 9342. Look at
// both when the wording of either changes.
inline constexpr int VersionenAbweichendService = 2280;

// 2300-2320 serial port choice
inline constexpr int PortwahlTitel = 2300;
inline constexpr int PortwahlSchnittstelle = 2310;
inline constexpr int Offline = 2320;

// 2400-2421 customer data dialog
inline constexpr int KundendatenTitel = 2400;
// The twelve numbers 2410 to 2421 follow the order of the customer fields in TADDaten and repeat
// their names. text::KdFirma is the number 2411, TADDaten::KdFirma the stored text. The two
// headers do not tie the lists together, so a change of order or name on one side has to be made
// on the other by hand.
inline constexpr int KdBezeichnung = 2410;
inline constexpr int KdFirma = 2411;
inline constexpr int KdAbteilung = 2412;
inline constexpr int KdName = 2413;
inline constexpr int KdVorname = 2414;
inline constexpr int KdStrasse = 2415;
inline constexpr int KdPLZ = 2416;
inline constexpr int KdOrt = 2417;
inline constexpr int KdTelefon = 2418;
inline constexpr int KdFax = 2419;
inline constexpr int KdTAD = 2420;
inline constexpr int KdKommentar = 2421;

// 2500-2950 text report
inline constexpr int BerichtTitel = 2500;
// The report has entries of its own even where a dialog names the same setting, as with
// BerichtAlarmdauer (2740) and ZeitenAlarmdauer (1310). Rewording the dialog leaves the report as
// it was.
inline constexpr int BerichtFirmwarestand = 2505;
inline constexpr int BerichtScharf = 2510;
inline constexpr int BerichtUnscharf = 2520;
inline constexpr int BerichtImpulswahl = 2530;
inline constexpr int BerichtMehrfrequenzwahl = 2540;
// An array because the numbers are ten apart: a Textlauf from 2550 would give 2551 at place 1, not
// 2560. Valid places are 0 to 2. Textlauf merely adds, but reading past the end of an array is
// undefined behaviour, so check an index that comes from a record first.
inline constexpr int BerichtWaehlarten[] = {2550, 2560, 2570};
inline constexpr int BerichtRufannahmeNach = 2580;
inline constexpr int BerichtRuf = 2590;
inline constexpr int BerichtRufen = 2600;
inline constexpr int BerichtKeineRufannahme = 2610;
inline constexpr int BerichtEndlosMit = 2612;
inline constexpr int BerichtEndlosPause = 2613;
inline constexpr int BerichtKeineEndlos = 2614;
inline constexpr int BerichtNummernAlle = 2620;
inline constexpr int BerichtNr = 2630;
inline constexpr int BerichtLeitstellenbetrieb = 2635;
// Places count from 0. Where loops are counted from 1, subtract one first: loop 3 is place 2,
// number 2660. BerichtAusloeseverzoegerung and BerichtSchleifentext are laid out the same way.
inline constexpr int BerichtNummernSchleife[] = {2640, 2650, 2660};
inline constexpr int BerichtRelais1Alarmanlage = 2670;
inline constexpr int BerichtRelais1Fernschaltung = 2680;
inline constexpr int BerichtRelais2Gehtest = 2690;
inline constexpr int BerichtImpulsdauer = 2695;
inline constexpr int BerichtRelais2OhneGehtest = 2700;
inline constexpr int BerichtRelais2Fernschaltung = 2710;
// Lies in the report's numbers without the Bericht prefix. DauerSekunden (4314) and
// AnzeigeSekunden (9866) are other entries with similar names, and the minutes are split in the
// same way (2730, 4315, 9867); check which one a place uses before rewording.
inline constexpr int Sekunden = 2720;
inline constexpr int Minuten = 2730;
inline constexpr int BerichtAlarmdauer = 2740;
inline constexpr int BerichtScharfschaltverzoegerung = 2750;
inline constexpr int BerichtNetzausfallverzoegerung = 2760;
inline constexpr int BerichtAusloeseverzoegerung[] = {2770, 2780, 2790};
inline constexpr int BerichtSchleife = 2800;
// Six numbers five apart: place i is 2810 + 5 * i, so place 3 is 2825. The next step, 2840, is
// already BerichtImpulsausloesung, so a seventh mode needs a number off this pattern; the array
// allows that, a computed number would not.
inline constexpr int BerichtSchleifenModi[] = {2810, 2815, 2820, 2825, 2830, 2835};
inline constexpr int BerichtImpulsausloesung = 2840;
inline constexpr int BerichtZustandsausloesung = 2845;
inline constexpr int BerichtHaupttext = 2850;
// Three numbers ten apart. A fourth at the same distance would be 2890, which is BerichtNachricht.
inline constexpr int BerichtSchleifentext[] = {2860, 2870, 2880};
inline constexpr int BerichtScharfmeldung = 2882;
inline constexpr int BerichtKeineScharfmeldung = 2884;
inline constexpr int BerichtNachricht = 2890;
inline constexpr int BerichtGesperrt = 2900;
inline constexpr int BerichtAktivierungscode = 2910;
inline constexpr int BerichtBestaetigungscode = 2920;
inline constexpr int BerichtCodeNeu = 2930;
inline constexpr int BerichtCodeAlt = 2940;
inline constexpr int TextWirdGedruckt = 2950;

// 3000-3130 settings file
inline constexpr int LadenTitel = 3000;
inline constexpr int LadenFilter = 3010;
inline constexpr int LadefehlerDatei = 3020;
inline constexpr int LadefehlerUrsache = 3030;
inline constexpr int UnbekanntesFormat = 3040;
inline constexpr int SpeichernTitel = 3100;
inline constexpr int SpeichernFilter = 3110;
inline constexpr int SchreibfehlerDatei = 3120;
inline constexpr int SchreibfehlerUrsache = 3130;

// 4000-4049 command line and files
inline constexpr int LeererWert = 4000;
inline constexpr int PdfMitDatEndung = 4001;
inline constexpr int PdfUeberEinstellungsdatei = 4002;
inline constexpr int CodeZeileOhneEnde = 4003;
inline constexpr int ZwischendateienBelegt = 4004;
// A run of a single entry. As a Textlauf it can be passed to the same joining functions as longer
// help texts; a plain int cannot, since the two types do not convert into each other. It cannot be
// lengthened in place, because 4006 is HilfeNenntNicht.
inline constexpr Textlauf HilfeOptionHelp{4005, 4005};
inline constexpr int HilfeNenntNicht = 4006;
inline constexpr int HilfeUnbekannteOption = 4007;

// 4050-4099 serial ports and their lock, signals during a transfer, the backups folder, the home folder
inline constexpr Textlauf HilfeRemoteSicherung{4050, 4050};
inline constexpr int SicherungsordnerFremd = 4051;
inline constexpr int GeraeteintragFehlerhaft = 4052;
inline constexpr int KeinHeimatordner = 4053;

// 4100-4149 the windows: Save over a file another program changed, the commissioning record's own lines, fitting the
// windows to a small screen
inline constexpr int DateiFremdGeaendert = 4100;
inline constexpr int DateiFremdGroesse = 4101;
inline constexpr int DateiFremdZeit = 4102;
inline constexpr int DateiFremdInhalt = 4103;
inline constexpr int DateiFremdUeberschreiben = 4104;
// The other names with this prefix are ProtokollUnterschrift (9869) and ProtokollErgebnis (9870).
// ProtokollUnterschriftKunde (4108) is an entry separate from ProtokollUnterschrift.
inline constexpr int ProtokollTitel = 4105;
inline constexpr int ProtokollEinstellungen = 4106;
inline constexpr int ProtokollOrtDatum = 4107;
inline constexpr int ProtokollUnterschriftKunde = 4108;

// 4250-4299 the transfer procedures as tadtool runs them
inline constexpr Textlauf HilfeProgrammPruefung{4250, 4251};

// 4300-4329 what the unit does for each event: events, bases of statements, the timeline's times
inline constexpr int EreignisSchleife = 4300;
inline constexpr int EreignisNetzausfall = 4301;
inline constexpr int EreignisScharfschalten = 4302;
inline constexpr int EreignisAnruf = 4303;
inline constexpr int BeginnAusloesung = 4304;
inline constexpr int BeginnNetzausfall = 4305;
inline constexpr int BeginnScharfschalten = 4306;
inline constexpr int BeginnAnruf = 4307;
inline constexpr int GrundlageFeld = 4308;
inline constexpr int GrundlageText = 4309;
inline constexpr int GrundlageHilfe = 4310;
inline constexpr int NichtFestgelegt = 4311;
inline constexpr int MitGrundlage = 4312;
inline constexpr int GrundlagenTrenner = 4313;
inline constexpr int DauerSekunden = 4314;
inline constexpr int DauerMinuten = 4315;
inline constexpr int DauerMinutenSekunden = 4316;
inline constexpr int ZeitleistePunkt = 4317;
inline constexpr int ZeitleisteStrecke = 4318;

// 4330-4379 what the unit does: an alarm of a loop
inline constexpr int AlarmNichtUeberwacht = 4330;
// Names beginning with Alarm fall into two areas: 4330 to 4363 here, and 9968 to 9981 among the
// checks of the settings as a whole. Within both, other prefixes are mixed in, so neither stretch
// can be walked as a list of alarm sentences.
inline constexpr int AlarmImmer = 4331;
inline constexpr int AlarmSabotage = 4332;
inline constexpr int AlarmNurScharf = 4333;
inline constexpr int AlarmStillWann = 4334;
inline constexpr int AlarmJetztUnscharf = 4335;
inline constexpr int AlarmJetztScharf = 4336;
inline constexpr int AlarmImpuls = 4337;
inline constexpr int AlarmZustand = 4338;
inline constexpr int AlarmArtUnbekannt = 4339;
inline constexpr int AlarmVerzoegerung = 4340;
// The Kurz names are scattered through the numbers: 4341, 4345, 4353, 4354, 4358 and 4359 here,
// then 4388, 4389, 4403 and 4422 in the next blocks. They form no run and cannot be picked by
// adding an index.
inline constexpr int KurzAusloeseverzoegerung = 4341;
inline constexpr int AlarmStillVorOrt = 4342;
inline constexpr int AlarmRelais = 4343;
inline constexpr int AlarmRelaisFern = 4344;
inline constexpr int KurzRelais = 4345;
inline constexpr int AlarmRelais2NurScharf = 4346;
inline constexpr int AlarmRelais2Scharf = 4347;
inline constexpr int AlarmRelais2UnscharfOffen = 4348;
inline constexpr int AlarmGehtest = 4349;
inline constexpr int AlarmGehtestOhneDauer = 4350;
inline constexpr int AlarmGehtestStill = 4351;
inline constexpr int AlarmWaehltReihe = 4352;
inline constexpr int KurzNummer = 4353;
inline constexpr int KurzEnde = 4354;
inline constexpr int AlarmDurchgangLuecke = 4355;
inline constexpr int AlarmDurchgangNull = 4356;
inline constexpr int AlarmEndlos = 4357;
inline constexpr int KurzWaehlpause = 4358;
inline constexpr int KurzVonVorn = 4359;
inline constexpr int AlarmBestaetigungOffen = 4360;
inline constexpr int AlarmSprechweg = 4361;
inline constexpr int AlarmSprechwegOffen = 4362;
inline constexpr int AlarmAuflegen = 4363;

// 4380-4399 what the unit does: mains failure
inline constexpr int NetzWann = 4380;
inline constexpr int NetzVerzoegerung = 4381;
inline constexpr int NetzRelais = 4382;
inline constexpr int NetzNummern = 4383;
inline constexpr int NetzHoert = 4384;
inline constexpr int NetzNachrichtStern = 4385;
inline constexpr int NetzNachricht = 4386;
inline constexpr int NetzNachrichtLeer = 4387;
inline constexpr int KurzNetzausfallverzoegerung = 4388;
// 4380 to 4389 are used without a gap, so a further text of this block gets a number behind them
// and cannot stand next to the sentence it belongs to. The order of numbers is no guide to the
// order on screen.
inline constexpr int KurzMeldung = 4389;

// 4400-4419 what the unit does: arming and disarming
inline constexpr int ScharfschaltenUnscharf = 4400;
inline constexpr int ScharfschaltenScharf = 4401;
inline constexpr int ScharfschaltenVerzoegerung = 4402;
inline constexpr int KurzScharfschaltverzoegerung = 4403;
inline constexpr int ScharfschaltenNurScharfSchleifen = 4404;
inline constexpr int ScharfschaltenKeineNurScharf = 4405;
inline constexpr int ScharfschaltenMeldet = 4406;
inline constexpr int ScharfschaltenMeldungOffen = 4407;
inline constexpr int ScharfschaltenMeldetNichtStufe = 4408;
inline constexpr int ScharfschaltenMeldetNicht = 4409;
inline constexpr int ScharfschaltenGehtest = 4410;

// 4420-4439 what the unit does: a call to the unit
inline constexpr int AnrufKeineAnnahme = 4420;
inline constexpr int AnrufAnnahme = 4421;
inline constexpr int KurzAnnahme = 4422;
inline constexpr int AnrufAktivierung = 4423;
inline constexpr int AnrufAktivierungJede = 4424;
inline constexpr int AnrufAktivierungGesperrt = 4425;
inline constexpr int AnrufFernprogrammierung = 4426;
inline constexpr int AnrufKeinFernzugriff = 4427;
inline constexpr int AnrufFernRelais = 4428;
inline constexpr int AnrufKeinFernRelais = 4429;
inline constexpr int AnrufFernTastenOffen = 4430;

// 4440-4459 rules of the check that follow from the whole behaviour
inline constexpr int RegelSchleifenwortOhneStern = 4440;
// The Regel names are split as well: 4440 to 4446 here, 9952 to 9962 among the checks of the
// settings as a whole.
inline constexpr int RegelFernschaltungUnerreichbar = 4441;
inline constexpr int RegelScharfmeldungOhneNummer = 4442;
inline constexpr int RegelSprechwegNurFunkruf = 4443;
inline constexpr int RegelEndlos = 4444;
inline constexpr int RegelEndlosGesperrt = 4445;
inline constexpr int RegelEndlosFunkruf = 4446;

// 4460-4479 the check window's event choice and timeline, tadtool ablauf
inline constexpr int PruefenEreignis = 4460;
inline constexpr int PruefenAussage = 4461;
inline constexpr int PruefenGrundlage = 4462;
inline constexpr int Zeitleiste = 4463;
inline constexpr int ZeitleisteLegende = 4464;
inline constexpr int UnbekanntesEreignis = 4465;
inline constexpr Textlauf HilfeAblauf{4466, 4467};

// 4480-4499 listening to the spoken text
inline constexpr int AnhoerenZweck = 4480;
inline constexpr int AnhoerenOhneBibliothek = 4481;
inline constexpr int AnhoerenOhneDaten = 4482;
inline constexpr int AnhoerenOhneStimme = 4483;
inline constexpr int AnhoerenOhneAudio = 4484;
inline constexpr int AnhoerenFehlgeschlagen = 4485;
inline constexpr int AnhoerenNichts = 4486;
inline constexpr int AnhoerenDetail = 4487;
inline constexpr int AnhoerenWortZeile = 4488;
inline constexpr int UngueltigeSchleife = 4489;
inline constexpr int AnhoerenKnopf = 4490;
inline constexpr int AnhoerenStopp = 4491;
inline constexpr int AnhoerenTitel = 4492;
inline constexpr int AnhoerenSynthetisch = 4493;
inline constexpr Textlauf HilfeAnhoeren{4494, 4495};
inline constexpr int AnhoerenMitHinweis = 4496;

// 4500-4519 the database of register and journal
inline constexpr int DatenbankTitel = 4500;
inline constexpr int DatenbankKeinTreiber = 4501;
inline constexpr int DatenbankNichtZuOeffnen = 4502;
inline constexpr int DatenbankGesperrt = 4503;
inline constexpr int DatenbankNurLesbar = 4504;
inline constexpr int DatenbankBeschaedigt = 4505;
inline constexpr int DatenbankNeuererStand = 4506;
inline constexpr int DatenbankFehler = 4507;
inline constexpr int JournalNichtEingetragen = 4508;

// 4520-4539 the journal's kinds of transfer and results
inline constexpr int VorgangProgrammiert = 4520;
// These kinds and the results from 4525 on are single names, not a run. If a stored value were
// turned into a number by adding it to 4520, the order of the names would become binding, and a
// sixth kind would land on Erledigt (4525).
inline constexpr int VorgangGeprueft = 4521;
inline constexpr int VorgangZurueckgelesen = 4522;
inline constexpr int VorgangVerglichen = 4523;
inline constexpr int VorgangFernProgrammiert = 4524;
inline constexpr int Erledigt = 4525;
inline constexpr int Fehlgeschlagen = 4526;
inline constexpr int VomBenutzerAbgebrochen = 4527;

// 4540-4599 the register's window
inline constexpr int MenueAnlagen = 4540;
// 4541 has no name, nor have 4566 to 4568 further down. The absence of a name alone does not make
// a number free: entries inside a run have none either, so look into the table before using one.
inline constexpr int AnlagenSuche = 4542;
inline constexpr int AnlagenStufe = 4543;
inline constexpr int AnlagenAlleStufen = 4544;
inline constexpr int AnlagenStufeN = 4545;
inline constexpr int AnlagenNurFehler = 4546;
inline constexpr int AnlagenOrdner = 4547;
inline constexpr int AnlagenHinzufuegen = 4548;
inline constexpr int AnlagenEntfernen = 4549;
inline constexpr int AnlagenFirmaName = 4550;
inline constexpr int AnlagenLetzteUebertragung = 4551;
inline constexpr int AnlagenPruefung = 4552;
inline constexpr int AnlagenDatei = 4553;
inline constexpr int AnlagenNeu = 4554;
inline constexpr int AnlagenVerlauf = 4555;
inline constexpr int AnlagenOrdnerZeigen = 4556;
inline constexpr int AnlagenSchliessen = 4557;
inline constexpr int AnlagenLesenAbbrechen = 4558;
inline constexpr int AnlagenLiest = 4559;
inline constexpr int AnlagenGelesen = 4560;
inline constexpr int AnlagenAbgebrochen = 4561;
inline constexpr int AnlagenKeineDateien = 4562;
inline constexpr int AnlagenNichtsPasst = 4563;
inline constexpr int AnlagenOrdnerWaehlen = 4564;
inline constexpr int TippAnlagen = 4565;
inline constexpr int AnlagenOhneCache = 4569;
inline constexpr int NeueAnlage = 4570;
inline constexpr int AnlagenWerWo = 4571;
inline constexpr int AnlagenSucheLeeren = 4572;

// 4600-4619 why a file of the register is no installation
inline constexpr int AnlageNichtLesbar = 4600;
// AnlageAuchGeoeffnet and its neighbours (4750 to 4752) share the prefix but belong to another
// heading, so a search for Anlage finds more than the reasons listed here.
inline constexpr int AnlageFremd = 4601;
inline constexpr int AnlageUnvollstaendig = 4602;
inline constexpr int AnlageUnzulaessig = 4603;
inline constexpr int AnlageFalschBenannt = 4604;
inline constexpr int AnlageOrdnerNichtLesbar = 4605;
inline constexpr int AnlageZuLang = 4606;
inline constexpr int AnlageNichtVorhanden = 4607;
inline constexpr int AnlageKeinZugriff = 4608;

// 4620-4639 an installation's history
inline constexpr int VerlaufAenderung = 4620;
// The Verlauf names are spread over several blocks: 4620 to 4622 here, 4661 and 4662, 4671 to
// 4686, and VerlaufAusKopie at 4716.
inline constexpr int VerlaufDatei = 4621;
inline constexpr int VerlaufSicherung = 4622;

// 4640-4669 the register's columns, tadtool anlagen and verlauf
inline constexpr Textlauf HilfeAnlagen{4640, 4645};
// Starts right after HilfeAnlagen, which ends at 4645. One more line there would be 4646, the
// first line of this run.
inline constexpr Textlauf HilfeVerlauf{4646, 4647};
// Warnings and notes have an entry each for one and for several (4651 and 4652, 4653 and 4654), so
// the count decides which to fetch. For errors one entry is enough, because the German word is the
// same in singular and plural.
inline constexpr int BefundeFehler = 4650;
inline constexpr int BefundeWarnung = 4651;
inline constexpr int BefundeWarnungen = 4652;
inline constexpr int BefundeHinweis = 4653;
inline constexpr int BefundeHinweise = 4654;
inline constexpr int KeineBefunde = 4655;
inline constexpr int LetzteUebertragung = 4656;
inline constexpr int RegisterOhneOrdner = 4660;
inline constexpr int VerlaufErsterStand = 4661;
inline constexpr int VerlaufSicherungPfad = 4662;

// 4670-4699 the history's window and page
inline constexpr int MenueVerlauf = 4670;
inline constexpr int VerlaufTitel = 4671;
inline constexpr int VerlaufDruckTitel = 4672;
inline constexpr int VerlaufSeitenTitel = 4673;
inline constexpr int VerlaufVorgang = 4674;
inline constexpr int VerlaufErgebnis = 4675;
inline constexpr int VerlaufWer = 4676;
inline constexpr int VerlaufVon = 4677;
inline constexpr int VerlaufStandLaden = 4678;
inline constexpr int VerlaufVergleichen = 4679;
inline constexpr int VerlaufDrucken = 4680;
inline constexpr int VerlaufVergleichenHinweis = 4681;
inline constexpr int VerlaufVergleichTitel = 4682;
inline constexpr int VerlaufKeineEintraege = 4683;
inline constexpr int VerlaufOhneDatei = 4684;
inline constexpr int VerlaufOhneJournal = 4686;
// 4700-4709 the register on a firm's server: the server's messages
inline constexpr int ServerAnmeldungAbgelehnt = 4700;
inline constexpr int ServerKeinRecht = 4701;

// 4710-4719 the register on a firm's server: the queue of this machine, the register's copy
inline constexpr int RegisterWartenN = 4710;
// Judging by the names, this is the form for a single waiting item and RegisterWartenN (4710) the
// one for several. The singular has the higher number here, the reverse of BefundeWarnung and
// BefundeWarnungen.
inline constexpr int RegisterWartetEiner = 4711;
inline constexpr int RegisterNichtErreichbar = 4712;
inline constexpr int UebertragungEingereiht = 4713;
inline constexpr int RegisterKopieVom = 4714;
inline constexpr int RegisterKeineKopie = 4715;
inline constexpr int VerlaufAusKopie = 4716;
inline constexpr int KopieMitGrund = 4717;
inline constexpr int ZeileAusKopie = 4718;

// 4720-4729 who did what
inline constexpr int VorgangVon = 4720;
inline constexpr int TechnikerAufRechner = 4722;

// 4730-4749, 4760-4769 where the register is kept: the settings dialog, the server's password
inline constexpr int MenueRegisterwahl = 4730;
inline constexpr int RegisterwahlTitel = 4731;
inline constexpr int RegisterwahlLokal = 4732;
inline constexpr int RegisterwahlServer = 4733;
inline constexpr int RegisterwahlHost = 4734;
inline constexpr int RegisterwahlPort = 4735;
inline constexpr int RegisterwahlDatenbank = 4736;
inline constexpr int RegisterwahlBenutzer = 4737;
inline constexpr int RegisterwahlZertifikat = 4738;
inline constexpr int RegisterwahlZertifikatWaehlen = 4739;
inline constexpr int RegisterwahlTechniker = 4740;
inline constexpr int RegisterwahlTlsNoetig = 4741;
inline constexpr int RegisterwahlPasswortHinweis = 4742;
inline constexpr int RegisterwahlPruefen = 4743;
inline constexpr int RegisterwahlVerbunden = 4744;
inline constexpr int RegisterwahlHostFehlt = 4745;
inline constexpr int ServerPasswortFrage = 4746;
inline constexpr int ServerPasswortTitel = 4747;
inline constexpr int RegisterwahlTlsLokal = 4748;
inline constexpr int RegisterwahlZertifikatTitel = 4749;
// The block jumps to 4760 because 4730 to 4749 are used up and 4750 to 4752 belong to the next
// heading. The numbers are therefore out of order here: 4761 stands before 4750.
inline constexpr int RegisterwahlZertifikatFilter = 4760;
inline constexpr int RegisterwahlServerRahmen = 4761;

// 4750-4759 two technicians on one installation
inline constexpr int AnlageAuchGeoeffnet = 4750;
inline constexpr int AnlageSchonGeoeffnetTitel = 4751;
inline constexpr int AnlageSchonGeoeffnetRat = 4752;

// 4780-4789 the program ended from outside: unsaved changes kept as a backup
inline constexpr int NichtGespeichert = 4780;
// One text for each outcome of keeping the record: kept (4781) or not kept (4782).
// sicherungAnlegen tells the two apart by returning a path or nothing, and in the second case
// gives the reason in fehler.
inline constexpr int VonAussenBeendetGesichert = 4781;
inline constexpr int VonAussenBeendetNichtGesichert = 4782;

// 4800-4899 keyboard and screen readers: names and descriptions where a window shows no text of its own
inline constexpr int ZugangElement = 4800;
inline constexpr int ZugangTeile = 4801;
inline constexpr int ZugangOhneFunkruf = 4802;
inline constexpr int ZugangTastenfolge = 4803;
// The Vorschau names are not one unbroken series: 4823 has no name, and BefehlMitTaste and
// BefehlTaste (4826, 4827) stand between VorschauSchliessen and VorschauSeiten.
inline constexpr int VorschauSeitenbreite = 4810;
inline constexpr int VorschauGanzeSeite = 4811;
inline constexpr int VorschauZoom = 4812;
inline constexpr int VorschauVerkleinern = 4813;
inline constexpr int VorschauVergroessern = 4814;
inline constexpr int VorschauHochformat = 4815;
inline constexpr int VorschauQuerformat = 4816;
inline constexpr int VorschauErsteSeite = 4817;
inline constexpr int VorschauVorigeSeite = 4818;
// Four names are easily confused: VorschauSeite (4819), VorschauVonSeiten (4820), VorschauSeiten
// (4828) and VorschauSeiteVon (4829). Each is its own entry.
inline constexpr int VorschauSeite = 4819;
inline constexpr int VorschauVonSeiten = 4820;
inline constexpr int VorschauNaechsteSeite = 4821;
inline constexpr int VorschauLetzteSeite = 4822;
inline constexpr int VorschauDrucken = 4824;
inline constexpr int VorschauSchliessen = 4825;
inline constexpr int BefehlMitTaste = 4826;
inline constexpr int BefehlTaste = 4827;
inline constexpr int VorschauSeiten = 4828;
inline constexpr int VorschauSeiteVon = 4829;
inline constexpr int VorschauProzent = 4830;
inline constexpr int LeisteWeitere = 4831;
// Names beginning with Hilfe come in two kinds. These, and HilfeFensterTitel to HilfeSeiteFehlt
// (9501 to 9505), are single ints for LadeText; the command-line help texts are of type Textlauf
// and go to the joining functions. Handing one kind to the other's function does not compile.
inline constexpr int HilfeThemen = 4840;
inline constexpr int HilfeTreffer = 4841;
inline constexpr int HilfeVerweis = 4842;
inline constexpr int HilfeAlleThemen = 4843;
inline constexpr int HilfeSeite = 4844;
inline constexpr int ZugangBereich = 4850;
inline constexpr int ScallScharfmeldungRahmen = 4851;
inline constexpr int VergleichTabelle = 4852;
inline constexpr int VergleichDateiTitel = 4853;
inline constexpr int UeberBaustein = 4854;
inline constexpr int UeberZeichen = 4855;
inline constexpr int Werkzeugleiste = 4856;
inline constexpr int Statusleiste = 4857;

// 8000-8190 communication messages, default designation, code check, line errors
inline constexpr int KeineGueltigenDatenTitel = 8000;
inline constexpr Textlauf KeineGueltigenDaten{8001, 8005};
// standardDaten takes this text as its parameter kunde. The record's designation is a FixText<40>,
// a field of forty bytes, so keep the table entry within that length.
inline constexpr int VorgabeBezeichnung = 8050;
inline constexpr int CodeGenauVier = 8060;
inline constexpr int CodeFehlerTitel = 8070;
// 8153 and 8157 have no name, so the line errors are single numbers and not a run. Counting up
// from 8151 would meet those two.
inline constexpr int LeitungCts = 8151;
inline constexpr int LeitungDsr = 8152;
inline constexpr int LeitungUeberlauf = 8154;
inline constexpr int LeitungTraeger = 8155;
inline constexpr int LeitungEmpfangspuffer = 8156;
inline constexpr int LeitungSendepuffer = 8158;
inline constexpr int LeitungUnbekannt = 8159;
inline constexpr int LeitungsfehlerFrage = 8190;

// 9000-9132 vocabularies of the spoken words
inline constexpr Textlauf HauptworteBisStufe3{9000, 9026};
// Place 11 of HauptworteBisStufe3 (9011 - 9000), as WortPauseAbStufe4 is place 11 of its own list
// (9071 - 9060). A word inserted ahead of it would shift the place of each later word and leave
// this name on the wrong entry.
inline constexpr int WortPauseBisStufe3 = 9011;
// Twenty-seven entries, places 0 to 26, as many as HauptworteBisStufe3 and thirty numbers above
// it: place 11 is 9011 there and 9041 here. An index has to go with the right list, since nothing
// in the number itself tells a main word from a loop word.
inline constexpr Textlauf SchleifenworteBisStufe3{9030, 9056};
// Thirty-three entries, places 0 to 32, six more than the list up to level 3. Settle which list
// applies before indexing: place 30 is 9090 here, but the same index on HauptworteBisStufe3 gives
// 9030, which is the first loop word and not a main word.
inline constexpr Textlauf HauptworteAbStufe4{9060, 9092};
inline constexpr int WortPauseAbStufe4 = 9071;
// Places 30 and 31 of HauptworteAbStufe4 are this entry and WortTrenner2; 9092 follows as the
// last. The list up to level 3 ends at place 26 and has no such places.
inline constexpr int WortTrenner1 = 9090;
inline constexpr int WortTrenner2 = 9091;
// Thirty-three entries, forty numbers above HauptworteAbStufe4: place 11 is 9071 there and 9111
// here. 9093 to 9099 belong to neither list.
inline constexpr Textlauf SchleifenworteAbStufe4{9100, 9132};

// 9200-9210 unsupported firmware level
inline constexpr int FirmwareNichtUnterstuetzt = 9200;
inline constexpr int FirmwareNichtUnterstuetztVon = 9201;
// Nine entries. ServiceTelefonZeile (9208) and ServiceInternetZeile (9209) are places 6 and 7 of
// it, so joining the whole run includes both lines. Code that wants the advice without them has to
// join 9202 to 9207 and add 9210 itself.
inline constexpr Textlauf FirmwareNichtUnterstuetztRat{9202, 9210};
inline constexpr int ServiceTelefonZeile = 9208;
inline constexpr int ServiceInternetZeile = 9209;

// 9260-9289 data safety: file names from outside, outputs that would overwrite an input
inline constexpr int DateinameKeinUtf8 = 9260;
inline constexpr int AusgabeIstEingabe = 9261;
inline constexpr int AusgabeZweimal = 9262;
inline constexpr int SicherungOhneKunde = 9263;
inline constexpr int NameKeinUtf8 = 9264;

// 9300-9319 read-back checks, paced-send faults, compare with the unit
inline constexpr Textlauf HilfeSimStoerungen{9300, 9302};
inline constexpr int LeitungGestoert = 9305;
inline constexpr int Firmwarestand = 9306;

// 9320-9339 codes dialog: showing the codes, the new code typed twice
inline constexpr int CodesAnzeigen = 9320;
inline constexpr int CodesWiederholung = 9321;
inline constexpr int CodesWiederholungFalsch = 9322;

// 9340-9359 empty results, service contact
inline constexpr int KeineUnterschiede = 9340;
inline constexpr int KeineSicherungen = 9341;
inline constexpr int VersionenAbweichendHaendler = 9342;

// 9360-9379 command lines of the programs, installation check
inline constexpr int UnbekannteOption = 9360;
// Six entries, and a different text from HilfeRemote (9755 to 9758), which stands under the
// heading for tadtool remote.
inline constexpr Textlauf HilfeTadRemote{9361, 9366};
inline constexpr int PruefungHilfe = 9367;
inline constexpr int PruefungBilder = 9368;
inline constexpr int PruefungQtTexte = 9369;
inline constexpr int PruefungEinstellungen = 9370;
inline constexpr int Vorhanden = 9371;
inline constexpr int Fehlt = 9372;
inline constexpr int FalscherAufrufTadRemote = 9373;
inline constexpr Textlauf HilfeSimVersion{9374, 9374};
inline constexpr int AusgabeNichtGeschrieben = 9375;
// The one-entry runs 9376 to 9379 lie side by side, and 9380 is taken too. None can be lengthened
// in place: with its end raised to 9377, this one would also show the line of HilfeEndeOptionen.
inline constexpr Textlauf HilfeOptionVersion{9376, 9376};
inline constexpr Textlauf HilfeEndeOptionen{9377, 9377};
inline constexpr Textlauf HilfeReadSicherung{9378, 9378};
inline constexpr Textlauf HilfeStrich{9379, 9379};

// 9380-9399 serial adapters as they are, print job names
inline constexpr int VerbindungVerlorenTitel = 9380;
inline constexpr int VerbindungVerloren = 9381;
inline constexpr int VerlorenTeilweiseProgrammiert = 9382;
inline constexpr int VerlorenNichtsGesendet = 9383;
inline constexpr int VerlorenFernTeilweise = 9384;
inline constexpr int VerlorenNichtsGelesen = 9385;
// Further names with Leitung stand at 8151 to 8159, 8190 (LeitungsfehlerFrage), 9305 and 9483.
inline constexpr int Leitungsfehler = 9386;
inline constexpr int PortEinAusgabefehler = 9387;
inline constexpr int PortSonstigerFehler = 9388;
inline constexpr int PortwahlGeraetFuer = 9389;
inline constexpr int PortZugriffErlaubt = 9390;
// Close in name to PortKeinRecht (9552), as PortNichtVorhanden (9452) is to PortFehlt (9550). They
// are separate entries, so a port message reworded in one block still has the old wording in
// another.
inline constexpr int PortKeinZugriff = 9391;
inline constexpr int Seriennummer = 9392;
inline constexpr int EinstellungsdateiFehlt = 9393;
inline constexpr int Druckname = 9394;

// 9400-9449 tadtool
inline constexpr Textlauf HilfeKopf{9400, 9403};
// The runs from HilfeKopf to HilfeEnde lie end to end from 9400 to 9419, twenty numbers with none
// to spare. A further line for a command cannot extend its run and gets a run elsewhere, as with
// HilfeDiffLesbar (9879), HilfeConvertOrdner (9791, 9792) and HilfeReadSicherung (9378). The order
// of the printed help is thus set by the code that joins the runs, not by the numbers.
inline constexpr Textlauf HilfeNew{9404, 9404};
inline constexpr Textlauf HilfeShow{9405, 9405};
inline constexpr Textlauf HilfeKeys{9406, 9406};
inline constexpr Textlauf HilfeBlock{9407, 9407};
inline constexpr Textlauf HilfeDecode{9408, 9409};
inline constexpr Textlauf HilfeConvert{9410, 9410};
inline constexpr Textlauf HilfeDiff{9411, 9411};
inline constexpr Textlauf HilfeText{9412, 9412};
inline constexpr Textlauf HilfeQuery{9413, 9414};
// For a blank line in a joined text an entry has to be " .", since " " adds nothing at all. An
// entry with no characters adds a break when joined line by line and nothing when joined plainly.
inline constexpr Textlauf HilfeLeer{9415, 9415};
inline constexpr Textlauf HilfeOptionFirmware{9416, 9417};
inline constexpr Textlauf HilfeEnde{9418, 9419};
inline constexpr int FalscherAufruf = 9430;
inline constexpr int UnbekannterBefehl = 9431;
inline constexpr int UngueltigeStufe = 9432;
inline constexpr int UngueltigeZahl = 9433;
inline constexpr int BlockNichtLesbar = 9434;
inline constexpr int DateiNichtVorhanden = 9435;
inline constexpr int ZugriffVerweigert = 9436;
inline constexpr int IstOrdner = 9437;
inline constexpr int DatentraegerVoll = 9438;
inline constexpr int DateiZuGross = 9439;
inline constexpr int Schreibgeschuetzt = 9440;
inline constexpr int KeineGewoehnlicheDatei = 9441;

// 9450-9499 link and simulator
inline constexpr int VorBeendenSpeichern = 9450;
inline constexpr int PortNichtVorhanden = 9452;
inline constexpr int EinstellungenNichtGeschrieben = 9454;
// Fifteen entries, with HilfeSimEnde directly behind at 9475. More help lines for the simulator
// are kept in other ranges: HilfeSimStoerungen (9300), HilfeSimVersion (9374), HilfeSimCom (9556),
// HilfeSimFern (9750), HilfeSimEinFeldFalsch (9898) and HilfeSimWeitereStoerungen (9916).
inline constexpr Textlauf HilfeSim{9460, 9474};
inline constexpr Textlauf HilfeSimEnde{9475, 9476};
inline constexpr int FalscherAufrufSim = 9480;
inline constexpr int UngueltigerWert = 9481;
inline constexpr int PtyFehler = 9482;
inline constexpr int LeitungGetrennt = 9483;
inline constexpr int UngueltigeSchnittstelle = 9490;

// 9500-9599 application shell
inline constexpr int ProgrammTitel = 9500;
inline constexpr int HilfeFensterTitel = 9501;
inline constexpr int HilfeInhalt = 9502;
inline constexpr int HilfeSuchen = 9503;
inline constexpr int HilfeStichwort = 9504;
inline constexpr int HilfeSeiteFehlt = 9505;
inline constexpr int InfoTitel = 9510;
inline constexpr int InfoZweck = 9511;
inline constexpr int InfoRechte = 9512;
inline constexpr int InfoHerausgeber = 9513;
inline constexpr int InfoService = 9514;
inline constexpr int InfoBeschreibung = 9515;
inline constexpr int UngespeicherteAenderungen = 9520;
// Menu captions are not confined to 100 to 210. Besides 9540 to 9543 there are 4540, 4670, 4730,
// 9780, 9887, 9888, 9931 and 9987, so a check of the access keys has to go by the Menue prefix,
// not by a number range.
inline constexpr int MenueDruckerschriftart = 9540;
inline constexpr int MenueHilfeBenutzen = 9541;
inline constexpr int MenueInhalt = 9542;
inline constexpr int MenueSuchen = 9543;
inline constexpr int DateiErstellen = 9544;
inline constexpr int DialogNochOffen = 9545;
inline constexpr int AktuelleDatei = 9546;
inline constexpr int UebersichtName = 9547;
inline constexpr int PortFehlt = 9550;
inline constexpr int PortBelegt = 9551;
inline constexpr int PortKeinRecht = 9552;
inline constexpr int PortSchonOffen = 9553;
inline constexpr int PortEinstellungen = 9554;
inline constexpr Textlauf HilfeSimCom{9556, 9557};
inline constexpr int SimEingetragen = 9558;
inline constexpr int InfoTelefon = 9560;
inline constexpr int InfoInternet = 9561;

// 9600-9649 overview and status bar values
inline constexpr int UebersichtRufeMal = 9600;
inline constexpr int FirmwareUnbekannt = 9601;

// 9650-9674 settings editors: accessible names of controls without a caption of their own
inline constexpr int EditorHinweis = 9650;
// An accessible name is passed to screen readers and not drawn in the dialog, so a mistake in the
// text cannot be found by looking at the window.
inline constexpr int TelefonRufanzahl = 9651;
inline constexpr int RufnummernLeitstellenkennung = 9652;

// 9675-9699 alarm loops, texts, pager message and codes dialogs: foreign values, accessible names
inline constexpr int UnbekanntesWort = 9675;
inline constexpr int NachrichtEndezeichen = 9676;
inline constexpr int TexteVerfuegbar = 9678;
inline constexpr int TexteHaupttextWoerter = 9679;
inline constexpr int TexteVorschau = 9680;
inline constexpr int TexteWortAnhaengen = 9681;
inline constexpr int TexteWortEntfernen = 9682;
inline constexpr int NachrichtEndezeichenName = 9683;

// 9700-9749 programming and reading back the local unit, the transfer picture
inline constexpr Textlauf HilfeProgram{9700, 9701};
// Five entries directly after HilfeProgram (9700, 9701), whose end therefore cannot be raised.
inline constexpr Textlauf HilfeRead{9702, 9706};
inline constexpr int Fortschritt = 9710;
inline constexpr int TadProgrammiert = 9711;
inline constexpr int TadGespeichert = 9712;
inline constexpr int BildPC = 9720;
inline constexpr int BildTad = 9721;
inline constexpr int BildFortschritt = 9722;
inline constexpr int BildProgrammieranzeige = 9723;

// 9750-9779 remote programming: tad-sim's distant unit, tadtool remote
inline constexpr Textlauf HilfeSimFern{9750, 9751};
inline constexpr int FernerTadProgrammiert = 9752;
inline constexpr int ZustandNichtGeschrieben = 9753;
inline constexpr int SimProgrammiert = 9754;
inline constexpr Textlauf HilfeRemote{9755, 9758};
inline constexpr int FernFrage = 9759;

// 9780-9849 printing, print preview, PDF, tadtool report and batches
inline constexpr int MenueDruckvorschau = 9780;
inline constexpr int DruckAbgebrochen = 9781;
inline constexpr int DruckerNichtBereit = 9782;
inline constexpr int Druckfehler = 9783;
inline constexpr Textlauf HilfeVieleKopf{9784, 9785};
// HilfeVieleKopf, this run and HilfeConvertOrdner fill 9784 to 9792 without a gap, with two, five
// and two entries. The extra line on report and the check, HilfeReportPruefung, stands apart at
// 9983.
inline constexpr Textlauf HilfeReport{9786, 9790};
inline constexpr Textlauf HilfeConvertOrdner{9791, 9792};
inline constexpr Textlauf HilfeViele{9794, 9796};
inline constexpr int PdfNichtGeschrieben = 9797;

// 9850-9899 what a unit holds: field labels and values, verify, compare, backups, commissioning record
inline constexpr int BezeichnungRufnummer = 9850;
// The Bezeichnung numbers do not follow the order of the record: Kennung is the first field of
// TADDaten, but its label is 9860, and the two reserve bytes, neighbours in the record, have 9862
// and 9865. Match a field to its label by name, never by counting.
inline constexpr int BezeichnungAlarmdauer = 9851;
inline constexpr int BezeichnungScharfschaltverzoegerung = 9852;
inline constexpr int BezeichnungNetzausfallverzoegerung = 9853;
inline constexpr int BezeichnungAusloeseverzoegerung = 9854;
inline constexpr int BezeichnungAusloesung = 9855;
inline constexpr int BezeichnungWaehlpause = 9856;
inline constexpr int BezeichnungSchleifentext = 9857;
inline constexpr int BezeichnungCodeNeu = 9858;
inline constexpr int BezeichnungCodeAlt = 9859;
inline constexpr int BezeichnungKennung = 9860;
inline constexpr int BezeichnungFirmwareDatei = 9861;
inline constexpr int BezeichnungReserve1 = 9862;
inline constexpr int BezeichnungRufannahmeRufe = 9863;
inline constexpr int BezeichnungSchleifenmodus = 9864;
inline constexpr int BezeichnungReserve2 = 9865;
inline constexpr int AnzeigeSekunden = 9866;
inline constexpr int AnzeigeMinuten = 9867;
// On and off are not neighbours: AnzeigeAus is 9871, and 9868 + 1 is ProtokollUnterschrift. Choose
// between the two names instead of adding a flag to a number.
inline constexpr int AnzeigeEin = 9868;
inline constexpr int ProtokollUnterschrift = 9869;
inline constexpr int ProtokollErgebnis = 9870;
inline constexpr int AnzeigeAus = 9871;
inline constexpr int AnzeigeGesperrt = 9872;
inline constexpr int AnzeigeLeer = 9873;
inline constexpr int AnzeigeVerdeckt = 9874;
inline constexpr int VergleichFeld = 9875;
inline constexpr int StufenwechselUeberschrift = 9876;
inline constexpr int Entfaellt = 9877;
inline constexpr int StufenwechselZeile = 9878;
inline constexpr Textlauf HilfeDiffLesbar{9879, 9879};
inline constexpr int Inbetriebnahmeprotokoll = 9880;
inline constexpr int VergleichMitDatei = 9881;
inline constexpr int VergleichMitGeraet = 9882;
inline constexpr int GleicheAusblenden = 9883;
inline constexpr int AlsTextKopieren = 9884;
inline constexpr int PC = 9885;
inline constexpr int Geraet = 9886;
inline constexpr int MenueVergleichen = 9887;
inline constexpr int MenueSicherungen = 9888;
inline constexpr int Datum = 9889;
inline constexpr int Aktion = 9890;
inline constexpr int Stufe = 9891;
// SicherungsAktion has three values. Two have names side by side here, Gesendet and Gelesen; the
// name closest to the third, NichtGespeichert, is at 4780. An enum value therefore cannot be added
// to a base number to get its text.
inline constexpr int Gesendet = 9892;
inline constexpr int Gelesen = 9893;
inline constexpr int SicherungFehlgeschlagen = 9894;
inline constexpr int GeraetStimmt = 9895;
inline constexpr int GeraetWeichtAb = 9896;
inline constexpr int NachProgrammierenPruefen = 9897;
inline constexpr Textlauf HilfeSimEinFeldFalsch{9898, 9898};
inline constexpr int Programmversion = 9899;

// 9900-9909 port offline
inline constexpr int OfflineMeldung = 9900;

// 9910-9929 values from outside checked on load and read-back
inline constexpr int WerteAngepasst = 9910;
inline constexpr int WirdZu = 9911;
inline constexpr int CodeUngueltig = 9912;
inline constexpr int BitteSpeichern = 9913;
inline constexpr int DateiWaechst = 9914;
inline constexpr int KeinBefehl = 9915;
inline constexpr Textlauf HilfeSimWeitereStoerungen{9916, 9917};
inline constexpr int UebernahmeAngepasst = 9918;
inline constexpr int VorDemSendenPruefen = 9919;

// 9930-9989 checking the settings as a whole
inline constexpr int PruefenTitel = 9930;
inline constexpr int MenuePruefen = 9931;
inline constexpr int TippPruefen = 9932;
inline constexpr int KeineAuffaelligkeiten = 9933;
// The bare words for the three grades, 9934 to 9936. The forms for a number of findings are
// BefundeFehler to BefundeHinweise at 4650 to 4654.
inline constexpr int Fehler = 9934;
inline constexpr int Warnung = 9935;
inline constexpr int Hinweis = 9936;
inline constexpr int AblaufBeiAlarm = 9937;
inline constexpr int TrotzdemSenden = 9938;
inline constexpr int Abbrechen = 9939;
inline constexpr int VorDemSendenGefunden = 9940;
inline constexpr int PruefungDerEinstellungen = 9941;
// A separate entry from VorDemSendenPruefen (9919), despite the near-identical name.
inline constexpr int VorDemSendenPruefenSchalter = 9942;
inline constexpr int Befund = 9943;
inline constexpr int Art = 9944;
inline constexpr int Auffaelligkeiten = 9945;
inline constexpr int Und = 9946;
inline constexpr int Komma = 9947;
// Wird and Werden, and Ist and Sind below them, are singular and plural of the same verb. A
// sentence put together from such parts needs the form that fits the count of its subject, so the
// count must be known before the verb is fetched.
inline constexpr int Wird = 9948;
inline constexpr int Werden = 9949;
inline constexpr int Ist = 9950;
inline constexpr int Sind = 9951;
inline constexpr int RegelKeineNummer = 9952;
inline constexpr int RegelNachrichtLeer = 9953;
inline constexpr int RegelNieGewaehlt = 9954;
inline constexpr int RegelHoertNichts = 9955;
inline constexpr int RegelLeerKeinText = 9956;
inline constexpr int RegelLeerMitWort = 9957;
inline constexpr int RegelNurPlatzhalter = 9958;
inline constexpr int RegelAllesInaktiv = 9959;
inline constexpr int RegelWerkscode = 9960;
inline constexpr int RegelOhneBestaetigung = 9961;
inline constexpr int RegelStufeAnders = 9962;
inline constexpr int AlarmKeineNummer = 9968;
inline constexpr int AlarmPersonHoert = 9969;
inline constexpr int AlarmPersonNichts = 9970;
inline constexpr int AlarmErhaelt = 9971;
inline constexpr int AlarmErhaeltNichts = 9972;
inline constexpr int Leitstelle = 9973;
inline constexpr int Cityruf = 9974;
inline constexpr int Scall = 9975;
inline constexpr int AlarmLeerDanach = 9976;
inline constexpr int AlarmEnde = 9977;
inline constexpr int AlarmWiederholung = 9978;
inline constexpr int AlarmTaste = 9979;
inline constexpr int AlarmJedeTaste = 9980;
inline constexpr int AlarmKeineBestaetigung = 9981;
inline constexpr Textlauf HilfeCheck{9982, 9982};
// Adjoins HilfeCheck (9982) but is a run of its own, so either line can be shown without the
// other.
inline constexpr Textlauf HilfeReportPruefung{9983, 9983};
// Again a pair for one and for several, with Erhalten at 9985. AlarmErhaelt (9971) is another
// entry.
inline constexpr int Erhaelt = 9984;
inline constexpr int Erhalten = 9985;
inline constexpr int PruefenDrucken = 9986;
inline constexpr int MenueTextMitPruefung = 9987;

} // namespace text
} // namespace tad
