<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Hartelijk dank aan de volgende mensen:
het Qt-project voor het fundament waarop elk venster staat,
de makers van libjpeg-turbo, libpng, libtiff en libwebp voor het lezen van de afbeeldingen,
iedereen die Kormel test, voor hun geduld en hun foutmeldingen.
Veel groeten en veel plezier met je diavoorstellingen!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel wordt zonder enige garantie onder zijn licentie verspreid.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Lees mij</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versie %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> Versie 1.3 is grondig getest en ALLE bekende fouten uit de vorige versies zijn verholpen!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Gefeliciteerd, je hebt het enige &apos;paasei&apos; gevonden! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Helaas heb je er niets aan... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Kijk toch even op de website van Kormel! Waar die te vinden is, staat in de README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>Eén afbeelding</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Naast elkaar</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Boven elkaar</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>Eén grote, twee kleine</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Afbeeldingen:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Uitsnede van:</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Horizontaal:</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Verticaal:</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Onderschrift</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Invagen</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>Van onderen</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Schrijfmachine</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Verschijnen:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Afbeelding %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Elke afbeelding vult haar vak; de schuifregelaars verplaatsen het getoonde deel.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Meerdere afbeeldingen op één dia: kies dia’s in het overzicht en „Samenvoegen tot één dia”.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Stelt diavoorstellingen samen uit afbeeldingen, speelt ze schermvullend af en exporteert ze.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Speelt de voorstelling schermvullend af vanaf de eerste dia; het programma eindigt met de voorstelling.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Beeldgrootte van de video in pixels, bijvoorbeeld 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>BREEDTExHOOGTE</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Beelden per seconde van de video.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>AANTAL</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>voorstelling</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>Het voorstellingsbestand (.dia) dat wordt geopend, afgespeeld of geëxporteerd.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[voorstelling]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>doel</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>Bij een export: het doelbestand of de doelmap.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[doel]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>‘%1 --help’ laat zien wat er mogelijk is.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play heeft een voorstellingsbestand nodig.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Te veel argumenten: ‘%1’.</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Een lege bestandsnaam duidt geen bestand aan.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 geldt alleen samen met --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>‘%1’ is geen beeldgrootte: verwacht wordt BREEDTExHOOGTE met %2 tot %3 pixels per zijde, bijvoorbeeld 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>‘%1’ is geen beeldsnelheid: verwacht wordt een geheel getal van 1 tot %2.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>‘%1’ duidt geen bestand aan.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>‘%1’ kan niet: breedte en hoogte van een video moeten even getallen zijn, bijvoorbeeld %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 heeft een voorstellingsbestand en een doelmap nodig.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 heeft een voorstellingsbestand en een doelbestand nodig.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Er kan maar één van de opties %1 en %2 tegelijk worden gegeven.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>Met notities: na elke dia met notities een pagina met die notities.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes geldt alleen samen met %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>Met „auto” beweegt elke afbeelding zonder eigen beweging, gericht op wat in de afbeelding belangrijk is (bij het afspelen en bij elke export).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion geldt alleen bij het afspelen (--play) en bij een export.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>„%1” is geen beweging: alleen „auto” is mogelijk.</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>Met --play: start de afstandsbediening op dit adres en meldt de pagina met de code op de standaardfoutuitvoer.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>ADRES:POORT</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote geldt alleen samen met --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>‘%1’ is geen adres met poort: verwacht wordt ADRES:POORT, bijvoorbeeld 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>Er kan maar één voorstelling tegelijk worden geopend. Sleep hier slechts één voorstellingsbestand naartoe.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Sleep hier afbeeldingen of een voorstelling naartoe, niet beide tegelijk.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>Het begeleidende bestand van de diavoorstelling kon niet worden gelezen:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>De diavoorstelling wordt zonder dat bestand geopend; het bestand blijft staan tot u opslaat.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Diavoorstelling (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Wilt u echt een nieuwe diavoorstelling maken?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Wilt u echt een ander bestand openen? Dit project wordt dan onherroepelijk gesloten!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>Het bestand kon niet worden geopend:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>Het bestand bevat meer dan 10000 dia&apos;s. De eerste 10000 zijn gelezen, de rest is weggelaten.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>Het bestand kon niet worden opgeslagen:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Tip: bestand openen</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Tip: bestand opslaan</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Tip: dia toevoegen</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Tip: diavoorstelling starten</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Tip: dia centreren</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Tip: diavoorbeeld</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Tip: vorige pagina</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Tip: dubbelklik om naar pagina 1 te gaan</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Tip: volgende pagina</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Dia toevoegen</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Dia bewerken</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Dia verwijderen</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Dia centreren</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Diavoorstelling starten</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Tip: geen object geselecteerd</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Voorbeeld sluiten</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Afbeeldingen invoegen: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Scherm voor de voorstelling</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Muziek kiezen...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Muziek verwijderen</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Weergaveduur aan muziek aanpassen</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Muziek (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Muziek kiezen</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Muziek van de voorstelling: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>De voorstelling heeft geen muziek.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>Lijst &amp;wissen</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Maakt de laatste wijziging van de diavoorstelling ongedaan</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Herstelt de ongedaan gemaakte wijziging</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Dia eerder zetten</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Zet de dia één plaats eerder</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Dia later zetten</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Zet de dia één plaats later</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Nieuwe dia hier invoegen...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Voegt een nieuwe dia in na de getoonde dia</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Dia dupliceren</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Voegt een kopie van de dia direct erna in</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Toont alle dia&apos;s in één oogopslag</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Afbeelding plaatsen</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Opnieuw: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>De diavoorstelling is vol: er zijn hoogstens 10000 dia&apos;s mogelijk.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Dia verplaatsen</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>De diavoorstelling is gewijzigd. Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Voorbeeldstrook</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Onderschrift</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Verplaatsen met de pijltoetsen, met Shift in stappen van 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Dia %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Leeg voorbeeld</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Afbeelding verplaatsen</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Zoals het &amp;systeem</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Geldt vanaf de volgende start van Kormel</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Zo begint u een diavoorstelling:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Afbeeldingen toevoegen... – kies foto’s, elke foto wordt een dia</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Map importeren... – veel afbeeldingen tegelijk</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Of sleep afbeeldingen hierheen vanuit het bestandsbeheer.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Diavoorstelling openen...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Afbeeldingen toevoegen...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Maakt nieuwe dia’s van gekozen afbeeldingen</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Hele pagina</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Toont de hele pagina in het venster</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Toont de pagina op werkelijke grootte (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Dia: %1 s · Diavoorstelling: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Diavoorstelling: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>De diavoorstelling kan hier niet beginnen: in het paginaveld staat „%1”, en daar is geen dia. Voer een pagina van 1 tot %2 in.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Paginaweergave</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Presentatorweergave</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Toont bij twee schermen op het andere de dia, de volgende, de notities en de tijden</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Afstandsbediening...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Bestuurt de voorstelling vanaf een telefoon</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Tekstdia invoegen...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Voegt een dia met alleen tekst toe, zoals een titel</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Diavoorstelling (*.dia *.kormel);;Diavoorstelling (*.dia);;Ingepakte diavoorstelling (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Ontbrekende afbeeldingen zoeken...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>De ingepakte diavoorstelling ‘%1’ wordt uitgepakt in de map ‘%2’ en van daaruit geopend; het ingepakte bestand blijft zoals het is.

‘Ja’ pakt hem daar uit, met ‘Nee’ kiest u een andere map.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Map voor de ingepakte diavoorstelling</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>De ingepakte diavoorstelling wordt uitgepakt...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>De ingepakte diavoorstelling kon niet worden geopend:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Ontbrekende afbeeldingen zoeken</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Ontbrekende afbeeldingen: %1. ‘Bestand’ → ‘Ontbrekende afbeeldingen zoeken...’ vindt ze.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Afbeeldingen gevonden in de map van de diavoorstelling: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Alle afbeeldingen van de diavoorstelling zijn aanwezig.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Map met de ontbrekende afbeeldingen</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>De ontbrekende afbeeldingen worden gezocht...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Alle ontbrekende afbeeldingen zijn gevonden: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Gevonden: %1 van %2 ontbrekende afbeeldingen. Nog niet gevonden:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(meerdere bestanden met deze naam, geen past eenduidig)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… en nog %1.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>Het voorstellingsbestand %1 kon niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 noemt geen schermgrootte.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 van %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Webpagina</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Niet opgenomen: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Geschreven: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel vervangt alleen een webpagina die het zelf heeft geschreven.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel kent geen export ‘%1’.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>Het begeleidende bestand %1 kon niet worden gelezen; de voorstelling wordt zonder geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>De voorstelling wordt geëxporteerd...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>%1 kon niet worden geschreven.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 is geschreven zonder deze bestanden:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Met notities exporteren?
Na elke dia met notities volgt een pagina met die notities.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>afbeelding niet gevonden</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>geen afbeelding die Kormel kan lezen</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>kon niet worden gelezen</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>kon niet worden geschreven</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>kon niet naar %1 worden gekopieerd</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>muziek niet gevonden</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>‘%1’ hoort bij de voorstelling zelf (het voorstellingsbestand, het begeleidende bestand, een afbeelding of de muziek) en wordt niet overschreven. Kies een ander doelbestand.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Diavoorstelling exporteren</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Naam van de voorstelling:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Diavoorstelling - Naamloos</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Exporteren naar...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Map maken</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Bestanden worden gekopieerd... Even geduld</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Voer de naam van de nieuwe map in!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>De map kon niet worden verwijderd, omdat ze gegevens bevat!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>De naam van de voorstelling mag geen schuine streep bevatten.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>Het bestand %1 is de geopende diavoorstelling. Kies een andere naam of map voor de export.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Het bestand %1 bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>De volgende bestanden konden niet worden geëxporteerd:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Kopieert de voorstelling met alle afbeeldingen naar de doelmap, zonder venster.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>Het bestand %1 bestaat al.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>De export is geannuleerd.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Exporteren als video...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Schrijft de voorstelling als video naar het doelbestand, zonder venster.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Video (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Exporteren als webpagina...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Schrijft de voorstelling als webpagina naar de doelmap, zonder venster.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Exporteren als PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Schrijft de voorstelling als PDF-bestand naar het doelbestand, zonder venster.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Diavoorstelling inpakken...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Pakt de diavoorstelling met alle afbeeldingen en de muziek in één bestand in (.kormel), zonder venster.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Ingepakte diavoorstelling (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Inpakken</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>Er is geen ruimte meer op de schijf.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>De schijf is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>Het bestand of de map is niet gevonden.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Dit is een map.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Een deel van het pad is geen map.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>De naam is te lang.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Het bestand is te groot.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>De schijf meldt een lees- of schrijffout.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Er zijn te veel bestanden geopend.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>Het bestand is in gebruik.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>Het pad bevat te veel symbolische koppelingen.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Er is niet genoeg geheugen.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>Het bestand bestaat al.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>De oorzaak is niet bekend.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Systeemfout nummer %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Mappen</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Lettertype kiezen</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Voer een geldige lettergrootte in!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Lettertype</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>De volgende bestanden konden niet als afbeelding worden gelezen:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>De diavoorstelling is vol (hoogstens %1 dia&apos;s). De volgende bestanden zijn niet meer ingevoegd:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Afbeeldingen importeren</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Afbeeldingen:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Afbeelding(en) toevoegen</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Afbeeldingen invoegen</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Overgang:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Weergaveduur (in s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Bijschrift uit opnamedatum</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Beweging van alle geïmporteerde afbeeldingen:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>‘Automatisch’ beweegt elke afbeelding langzaam naar de gezichten, in afbeeldingen zonder gezichten naar het meest gedetailleerde deel. Eigen kaders stelt u daarna in het diavenster in onder ‘Beweging’.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… en nog %1</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>De lengte van de muziek ‘%1’ kan niet worden bepaald.</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>De lengte van de muziek ‘%1’ kan niet worden bepaald: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>De voorstelling bevat geen dia&apos;s.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>De schermgrootte van de voorstelling is onbekend.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>%1 kon niet worden geschreven (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>De export is geannuleerd.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Notities bij dia %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Notities bij dia %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Afbeeldingen kiezen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Afbeeldingen</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Diavoorstelling loopt</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Voorstelling beëindigen</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Automatisch verder</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Verder</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Presentatorweergave</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>Nu te zien</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Dia die te zien is</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Volgende dia</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Sinds het begin</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>Eerste dia</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Laatste dia</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>Dit is de laatste dia.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>De voorstelling ‘%1’ heeft geen eerste dia die kan worden afgespeeld.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Weergaveduur aan de muziek aangepast. Betrokken dia&apos;s: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>De muziek %1 speelt</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>De voorstelling heeft geen muziek.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Afbeeldingen importeren</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Weergaveduur aan muziek aanpassen</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Dia&apos;s verplaatsen</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Dia&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel is niet correct afgesloten. Wilt u de laatst bewerkte diavoorstelling herstellen?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>een nog niet opgeslagen diavoorstelling</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Diavoorstelling: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Laatst gewijzigd: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>De kopie van de diavoorstelling is onvolledig en kon niet worden hersteld.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>De kopie van de diavoorstelling is onvolledig en kon niet worden hersteld. Ze blijft bewaard als:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>De gekozen taal geldt vanaf de volgende start van Kormel.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Afstandsbediening: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>De ingepakte diavoorstelling kon niet worden geopend:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>Een dia toont hoogstens vier afbeeldingen.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Samenvoegen tot één dia</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dia splitsen</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>De module ‘%1’ is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>De module ‘%1’ kan niet worden geladen: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>De voorstelling ‘%1’ bestaat niet meer. Ze is uit de lijst ‘Recent geopend’ verwijderd.</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>Geen adres gekozen waarop de afstandsbediening bereikbaar zou zijn.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>‘%1’ is geen IP-adres.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>De afstandsbediening luistert alleen op afzonderlijke adressen, niet op alle tegelijk (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>De afstandsbediening kan niet luisteren op %1, poort %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Afstandsbediening</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>De laatste dia</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Dia %1 van %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Sinds het begin</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Nog</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Geen notities</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Verbinden …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>De voorstelling is nog niet begonnen.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>De voorstelling is afgelopen.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>Het scherm is zwart.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>De verbinding is verbroken.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Er is al een andere telefoon verbonden.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Afstandsbediening</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>Een telefoon in hetzelfde netwerk bestuurt de voorstelling via zijn browser, zonder iets te installeren. Alleen wie het adres met de code kent, komt erin; elke start maakt een nieuwe code.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>De afstandsbediening is alleen bereikbaar op de aangevinkte adressen. Adressen buiten het lokale netwerk zijn niet vooraf aangevinkt.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>alleen deze computer</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>lokaal netwerk</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>ook van buitenaf bereikbaar</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>vrij kiezen</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Meerdere telefoons tegelijk toestaan</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Bereikbaar op:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>De afstandsbediening staat uit.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>Wacht op een telefoon: lees de code met de camera van de telefoon of typ het adres in.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n telefoon verbonden.</numerusform>
            <numerusform>%n telefoons verbonden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>‘%1’ is geen ingepakte diavoorstelling die Kormel kan openen: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Dat is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>Het bestand is geen volledig ZIP-archief.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>Het archief is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>Het archief bevat meer dan %1 bestanden.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>De naam ‘%1’ is geen eenvoudige bestandsnaam; hij zou buiten de doelmap kunnen schrijven.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>De naam ‘%1’ komt twee keer voor.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>‘%1’ is versleuteld.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>‘%1’ is ingepakt op een manier die Kormel niet leest.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>‘%1’ is geen gewoon bestand (een koppeling, een map of een apparaat).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>‘%1’ zou groter zijn dan 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>De inhoud zou groter zijn dan 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>Het archief bevat meer dan één diavoorstellingsbestand.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>Het archief bevat geen diavoorstellingsbestand (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>Het diavoorstellingsbestand is groter dan 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>Het begeleidende bestand is te groot.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>‘%1’ in het archief kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>‘%1’ in het archief is beschadigd: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>‘%1’ in het archief is langer dan het aangeeft.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>‘%1’ in het archief is onvolledig.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>Het diavoorstellingsbestand erin is geen diavoorstelling.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>De map ‘%1’ bevat al andere bestanden met de namen van de ingepakte diavoorstelling: %2. Er is niets uitgepakt.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>‘%1’ kan niet aan de ingepakte diavoorstelling worden toegevoegd: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>Het inpakken is afgebroken.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>De ingepakte diavoorstelling %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>‘%1’ is geen map.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>Er is niet genoeg ruimte in de map ‘%1’: de ingepakte diavoorstelling heeft %2 MB nodig.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>Het uitpakken is afgebroken.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>De diavoorstelling is buiten Kormel gewijzigd. De aanvullende gegevens zijn op basis van de afbeeldingen aan de dia&apos;s toegewezen.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>De diavoorstelling is buiten Kormel gewijzigd. De aanvullende gegevens zijn op basis van de afbeeldingen aan de dia&apos;s toegewezen; gegevens zonder passende dia, verworpen: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Dit is een map.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Dit is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>Het bestand is groter dan 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>Het bestand bevat geen diavoorstelling.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>De muziek ‘%1’ is niet gevonden. De voorstelling loopt zonder muziek.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>De muziek ‘%1’ kan niet worden afgespeeld. De voorstelling loopt zonder muziek.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>De muziek ‘%1’ kan niet worden afgespeeld: %2. De voorstelling loopt zonder muziek.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Muziek</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Afbeelding %1 van %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, onderschrift: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Kies een plaatsing!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Schaal:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Achtergrondkleur voor alle dia&apos;s overnemen</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Dia&apos;s automatisch centreren</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Weergaveduur automatisch voor alle dia&apos;s overnemen</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Weergaveduur</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Weergaveduur:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Pagina bewerken</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Dia toevoegen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Dia invoegen</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Ongeldig afbeeldingsformaat!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Voeg een afbeelding in!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Kies een plaatsing!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>De tekstkleur is gelijk aan de achtergrondkleur en is dus niet te zien!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>De diavoorstelling is vol: er zijn hoogstens 10000 dia&apos;s mogelijk.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>Op deze pagina staat geen dia die kan worden bewerkt.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Afbeeldingsbestanden (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Overgang</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>voor alle dia&apos;s</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Dia bewerken</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Plaatsing</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Alleen voor u: de notities staan in de presentatorweergave en in de pdf ‘met notities’, nooit op de dia.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Beweging:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Begin en einde van de beweging</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Voorbeeld van de beweging</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>De afbeelding staat stil.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>De beweging volgt de gezichten in de afbeelding.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>De beweging volgt het meest gedetailleerde deel van de afbeelding.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Sleep het groene kader (begin) en het rode kader (einde); met de hoeken wijzigt u hun grootte.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Notities</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Dia&apos;s</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Dia’s: %1 · Diavoorstelling: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Samenvoegen tot één dia</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dia splitsen</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Ondertitel:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Te&amp;kstkleur...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>&amp;Achtergrond...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Kleuren:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>&amp;Verloop naar beneden</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Kleur o&amp;nder...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Plaats:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Weergavetijd:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Tekstdia invoegen</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>Tekstdia &amp;invoegen</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Tekstdia bewerken</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Voer een titel in.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>De afbeelding van de tekstdia kon niet worden opgeslagen:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Overvloeien</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Schuiven</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Vegen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Erhöhen</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Verlagen</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>De video-export is niet beschikbaar. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>De videomodule past niet bij deze Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>Het videoformaat van ‘%1’ is onbekend: Kormel schrijft .mp4 en .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Video: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Video geschreven: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>De export is geannuleerd. Er is geen bestand geschreven.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>De voorstelling heeft geen dia&apos;s waarvan een video kan worden gemaakt.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>De dia&apos;s van de voorstelling staan te kort voor één beeld van de video.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>De videogrootte %1 × %2 is ongeldig.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>De videogrootte %1 × %2 is te groot voor %3: spelers en televisies nemen hoogstens ongeveer %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>De beeldsnelheid %1 is ongeldig.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>De map ‘%1’ bestaat niet.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>Het videobestand ‘%1’ kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Het videobestand ‘%1’ kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>De encoder ‘%1’ ontbreekt in de geïnstalleerde FFmpeg-bibliotheek.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>De video kan niet worden gecodeerd: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Het muziekbestand ‘%1’ kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>Het bevat geen geluid dat kan worden afgespeeld.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>geen muziekbestand dat Kormel kan lezen</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Dit is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>De gegevens zijn beschadigd of in een onbekend formaat.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>Het bestand houdt te vroeg op.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Een benodigd onderdeel ontbreekt in de geïnstalleerde FFmpeg-bibliotheek.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg kan deze gegevens niet verwerken.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>FFmpeg-fout %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Exporteren als video</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 en AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 en Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Scherm van de voorstelling (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 beelden/s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Laag (klein bestand)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Beeldsnelheid:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>MP4-video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>WebM-video (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Video opslaan als</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Geef aan waar de video moet worden geschreven.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Het bestand ‘%1’ bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>De video wordt geschreven...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>De video is klaar.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>De video ‘%1’ is klaar.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>De video ‘%1’ is klaar, zonder deze afbeeldingen (niet gevonden):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>De voorstelling bevat geen dia&apos;s.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>De schermgrootte van de voorstelling is onbekend.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>De export is geannuleerd.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>%1 ontbreekt in het programma.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>index.html ontbreekt in het programma.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>In de map %1 staat al een webpagina (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>nl</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Einde van de diavoorstelling</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Exporteren als webpagina</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Exporteren naar:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Map maken</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Voer de naam van de nieuwe map in!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>De webpagina kon niet worden geschreven.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>De webpagina %1 is geschreven zonder deze bestanden:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>De webpagina is geschreven. Open %1 in een browser.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>In de map %1 staat al een webpagina. Wilt u die vervangen?</translation>
    </message>
</context>
</TS>
