<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Stort tack till följande personer:
Qt-projektet för grunden som varje fönster står på,
upphovspersonerna till libjpeg-turbo, libpng, libtiff och libwebp för att bilderna kan läsas,
alla som testar Kormel, för deras tålamod och felrapporter.
Många hälsningar och mycket nöje med dina bildspel!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel distribueras under sin licens utan någon garanti.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Läs mig</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> Version 1.3 har testats grundligt och ALLA kända fel från tidigare versioner har tagits bort!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Grattis, du har hittat det enda ”påskägget”! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Tyvärr gör det ingenting... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Titta ändå förbi Kormels webbplats! Var den finns står i README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>En bild</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Bredvid varandra</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Ovanför varandra</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>En stor, två små</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Utsnitt av:</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Vågrätt:</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Lodrätt:</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Bildtext</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Tona in</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>Nedifrån</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Skrivmaskin</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Visas:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Varje bild fyller sin ruta; reglagen flyttar den visade delen.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Flera bilder på en diabild: välj diabilder i översikten och ”Slå ihop till en diabild”.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Sätter ihop bildspel av bilder, visar dem i helskärm och exporterar dem.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Visar bildspelet i helskärm från den första diabilden; programmet avslutas när visningen slutar.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Videons bildstorlek i pixlar, till exempel 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>BREDDxHÖJD</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Videons bilder per sekund.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>ANTAL</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>bildspel</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>Bildspelsfilen (.dia) som ska öppnas, visas eller exporteras.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[bildspel]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>mål</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>Vid export: målfilen eller målmappen.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[mål]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>”%1 --help” visar vad som är möjligt.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play behöver en bildspelsfil.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>För många argument: ”%1”.</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Ett tomt filnamn betecknar ingen fil.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 gäller bara tillsammans med --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>”%1” är ingen bildstorlek: BREDDxHÖJD förväntas med %2 till %3 pixlar per sida, till exempel 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>”%1” är ingen bildfrekvens: ett heltal från 1 till %2 förväntas.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>”%1” betecknar ingen fil.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>”%1” går inte: en videos bredd och höjd måste vara jämna tal, till exempel %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 behöver en bildspelsfil och en målmapp.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 behöver en bildspelsfil och en målfil.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Bara en av flaggorna %1 och %2 kan anges åt gången.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>Med anteckningar: efter varje diabild som har anteckningar en sida med dess anteckningar.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes gäller bara tillsammans med %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>Med ”auto” rör sig varje bild utan egen rörelse, inriktad på det viktiga i bilden (vid visning och vid varje export).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion gäller bara vid visning (--play) och vid en export.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>”%1” är ingen rörelse: det enda möjliga är ”auto”.</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>Med --play: startar fjärrkontrollen på den här adressen och skriver ut dess sida med koden på standardfel.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>ADRESS:PORT</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote gäller bara tillsammans med --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>”%1” är ingen adress med port: ADRESS:PORT väntas, till exempel 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>Bara ett bildspel kan öppnas åt gången. Dra bara en bildspelsfil hit.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Dra antingen bilder eller ett bildspel hit, inte båda samtidigt.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>Bildspelets följefil kunde inte läsas:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>Bildspelet öppnas utan den; filen finns kvar tills du sparar.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Bildspel (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Vill du verkligen skapa ett nytt bildspel?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Vill du verkligen öppna en annan fil? Det här projektet stängs då oåterkalleligen!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>Filen kunde inte öppnas:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>Filen innehåller mer än 10000 diabilder. De första 10000 lästes, resten hoppades över.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>Filen kunde inte sparas:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Tips: öppna fil</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Tips: spara fil</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Tips: lägg till diabild</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Tips: starta bildspel</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Tips: centrera diabild</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Tips: förhandsvisning av diabilder</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Tips: föregående sida</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Tips: dubbelklicka för att gå till sida 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Tips: nästa sida</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Spara s&amp;om...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Lägg till diabild</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Redigera diabild</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Ta bort diabild</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Centrera diabild</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Starta bildspel</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Tips: inget objekt markerat</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Stäng förhandsvisning</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Bilder infogas: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Skärm för bildspelet</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Välj musik...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Ta bort musik</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Anpassa visningstider till musiken</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Välj musik</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Bildspelets musik: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Bildspelet har ingen musik.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Öppna s&amp;enaste</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Töm listan</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Ångrar den senaste ändringen av bildspelet</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Återställer den ångrade ändringen</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Flytta diabild tidigare</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Flyttar diabilden ett steg tidigare</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Flytta diabild senare</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Flyttar diabilden ett steg senare</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Infoga ny diabild här...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Infogar en ny diabild efter den visade diabilden</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Duplicera diabild</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Infogar en kopia av diabilden direkt efter den</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Visar alla diabilder på en gång</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Placera bild</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Ångra: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Gör om: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Bildspelet är fullt: högst 10000 diabilder är möjliga.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Flytta diabild</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>Bildspelet har ändrats. Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Förhandsvisningsremsa</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Bildtext</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Flytta med piltangenterna, med Skift i steg om 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Diabild %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Tom förhandsvisning</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Flytta bild</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Som &amp;systemet</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Gäller från nästa start av Kormel</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Så börjar du ett bildspel:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Lägg till bilder... – välj foton, varje blir en diabild</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Importera en mapp... – många bilder på en gång</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Eller dra hit bilder från filhanteraren.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Öppna ett bildspel...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Lägg till bilder</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Lägg till bilder...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Gör nya diabilder av valda bilder</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Hela sidan</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Visar hela sidan i fönstret</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Visar sidan i verklig storlek (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Diabild: %1 s · Bildspel: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Bildspel: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>Bildspelet kan inte börja här: i sidfältet står ”%1”, och där finns ingen diabild. Ange en sida från 1 till %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Sidvy</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Presentatörsvy</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Med två skärmar visas på den andra diabilden, nästa, anteckningarna och tiderna</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Fjärrkontroll...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Styr visningen från en telefon</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Infoga textbild...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Lägger till en bild med enbart text, till exempel en titel</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Bildspel (*.dia *.kormel);;Bildspel (*.dia);;Packat bildspel (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Sök saknade bilder...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>Det packade bildspelet ”%1” packas upp i mappen ”%2” och öppnas därifrån; den packade filen förblir som den är.

”Ja” packar upp det där, ”Nej” låter dig välja en annan mapp.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Mapp för det packade bildspelet</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Det packade bildspelet packas upp...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Det packade bildspelet kunde inte öppnas:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Sök saknade bilder</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Saknade bilder: %1. ”Arkiv” → ”Sök saknade bilder...” hittar dem.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Bilder hittade i bildspelets mapp: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Alla bilder i bildspelet finns.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Mapp med de saknade bilderna</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>De saknade bilderna söks...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Alla saknade bilder hittades: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Hittade: %1 av %2 saknade bilder. Ännu inte hittade:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(flera filer med detta namn, ingen passar entydigt)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… och %1 till.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>Bildspelsfilen %1 kunde inte läsas (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 anger ingen skärmstorlek.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 av %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Webbsida</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Inte med: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Skrivet: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel ersätter bara en webbsida som det själv har skrivit.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel känner inte till någon export ”%1”.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>Tilläggsfilen %1 kunde inte läsas; bildspelet exporteras utan den.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>Bildspelet exporteras...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>%1 kunde inte skrivas.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 skrevs utan dessa filer:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Exportera med anteckningar?
Efter varje diabild som har anteckningar följer en sida med dess anteckningar.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>bilden hittades inte</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>ogiltigt filnamn</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>ingen vanlig fil</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>ingen bild som Kormel kan läsa</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>kunde inte läsas</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>kunde inte skrivas</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>kunde inte kopieras till %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>musiken hittades inte</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>”%1” hör till själva bildspelet (bildspelsfilen, dess följefil, en bild eller musiken) och skrivs inte över. Välj en annan målfil.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Exportera bildspel</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Bildspelets namn:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Bildspel - Namnlöst</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Exportera till...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Filer kopieras... Vänta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Ange namnet på den nya mappen!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>Mappen kunde inte tas bort eftersom den innehåller data!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>Bildspelets namn får inte innehålla snedstreck.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>Filen %1 är det öppna bildspelet. Välj ett annat namn eller en annan mapp för exporten.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Filen %1 finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>Följande filer kunde inte exporteras:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Kopierar bildspelet med alla bilder till målmappen, utan fönster.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 är ingen mapp.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>Filen %1 finns redan.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Exporten avbröts.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Exportera som video...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Skriver bildspelet som video till målfilen, utan fönster.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Video (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Exportera som webbsida...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Skriver bildspelet som webbsida till målmappen, utan fönster.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Exportera som PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Skriver bildspelet som PDF-fil till målfilen, utan fönster.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF-dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Packa bildspel...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Packar bildspelet med alla bilder och musiken i en fil (.kormel), utan fönster.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Packat bildspel (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Packning</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>Det finns inget utrymme kvar på disken.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Disken är skrivskyddad.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>Filen eller mappen hittades inte.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Det här är en mapp.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>En del av sökvägen är ingen mapp.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Namnet är för långt.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Filen är för stor.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>Disken rapporterar ett läs- eller skrivfel.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>För många filer är öppna.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>Filen används.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>Sökvägen innehåller för många symboliska länkar.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Minnet räcker inte.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>Filen finns redan.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>Orsaken är okänd.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Systemfel nummer %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Mappar</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Välj teckensnitt</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Ange en giltig teckenstorlek!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Teckensnitt</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>Följande filer kunde inte läsas som bilder:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>Bildspelet är fullt (högst %1 diabilder). Följande filer infogades inte längre:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importera bilder</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Lägg till bild(er)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Bakgrundsfärg:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Infoga bilder</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Övergång:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Visningstid (i s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Bildtext från tagningsdatum</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Rörelse</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Rörelse för alla importerade bilder:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>”Automatisk” rör varje bild långsamt mot ansiktena, i bilder utan ansikten mot den mest detaljrika delen. Egna ramar ställer du sedan in i bildrutans dialog under ”Rörelse”.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… och %1 till</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>Längden på musiken ”%1” kan inte fastställas.</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>Längden på musiken ”%1” kan inte fastställas: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Bildspelet innehåller inga diabilder.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Bildspelets skärmstorlek är okänd.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>%1 kunde inte skrivas (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Exporten avbröts.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Bildspel</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Anteckningar till diabild %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Anteckningar till diabild %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Välj bilder</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Bildspelet visas</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Avsluta visningen</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Gå vidare automatiskt</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Nästa</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Presentatörsvy</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>Visas nu</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Diabilden som visas</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Härnäst</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Nästa diabild</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Diabild</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Sedan start</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Återstår</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Klockan</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>Första diabilden</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Sista diabilden</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>Det här är den sista diabilden.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>Bildspelet ”%1” har ingen första diabild som kan visas.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Visningstiderna har anpassats till musiken. Berörda diabilder: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Musiken %1 spelas</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Bildspelet har ingen musik.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importera bilder</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Anpassa visningstider till musiken</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Flytta diabilder</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Ta bort diabilder</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel avslutades inte korrekt. Vill du återställa det senast redigerade bildspelet?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>ett bildspel som inte har sparats än</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Bildspel: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Senast ändrat: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>Kopian av bildspelet är ofullständig och kunde inte återställas.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>Kopian av bildspelet är ofullständig och kunde inte återställas. Den finns kvar som:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>Det valda språket gäller från nästa start av Kormel.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Fjärrkontroll: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Det packade bildspelet kunde inte öppnas:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>En diabild visar högst fyra bilder.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Slå ihop till en diabild</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dela upp diabild</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>Modulen ”%1” är inte installerad.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>Modulen ”%1” kan inte läsas in: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Visar hjälp om kommandoradsflaggorna.</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>Bildspelet ”%1” finns inte längre. Det har tagits bort från listan ”Öppna senaste”.</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>Ingen adress vald där fjärrkontrollen skulle kunna nås.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>”%1” är ingen IP-adress.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>Fjärrkontrollen lyssnar bara på enskilda adresser, inte på alla på en gång (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>Fjärrkontrollen kan inte lyssna på %1, port %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Fjärrkontroll</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Härnäst</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>Den sista bilden</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Bild %1 av %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Sedan start</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Kvar</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Inga anteckningar</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Ansluter …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>Visningen har inte börjat än.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>Visningen är slut.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>Skärmen är svart.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>Anslutningen är bruten.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>En annan telefon är redan ansluten.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Fjärrkontroll</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>En telefon i samma nätverk styr visningen via sin webbläsare, utan att något behöver installeras. Bara den som känner adressen med dess kod kommer in; varje start ger en ny kod.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>Fjärrkontrollen kan bara nås på de markerade adresserna. Adresser utanför det lokala nätverket är inte förvalda.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>bara den här datorn</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>lokalt nätverk</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>nåbar även utifrån</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>välj fritt</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Tillåt flera telefoner samtidigt</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Nåbar på:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>Fjärrkontrollen är av.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>Väntar på en telefon: läs koden med telefonens kamera eller skriv in adressen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n telefon ansluten.</numerusform>
            <numerusform>%n telefoner anslutna.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>”%1” är inget packat bildspel som Kormel kan öppna: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Det är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>Filen är inget fullständigt ZIP-arkiv.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>Arkivet är skadat eller ofullständigt.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>Arkivet innehåller fler än %1 filer.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>Namnet ”%1” är inget enkelt filnamn; det skulle kunna skriva utanför målmappen.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>Namnet ”%1” förekommer två gånger.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>”%1” är krypterad.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>”%1” är packad på ett sätt som Kormel inte läser.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>”%1” är ingen vanlig fil (en länk, en mapp eller en enhet).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>”%1” skulle bli större än 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>Innehållet skulle bli större än 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>Arkivet innehåller mer än en bildspelsfil.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>Arkivet innehåller ingen bildspelsfil (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>Bildspelsfilen är större än 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>Tilläggsfilen är för stor.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>”%1” i arkivet kan inte läsas: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>”%1” i arkivet är skadad: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>”%1” i arkivet är längre än det anger.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>”%1” i arkivet är ofullständig.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>Bildspelsfilen i det är inget bildspel.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>Mappen ”%1” innehåller redan andra filer med det packade bildspelets namn: %2. Ingenting packades upp.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>”%1” kan inte läggas till i det packade bildspelet: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>Packningen avbröts.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>Det packade bildspelet %1 kunde inte skrivas: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>”%1” är ingen mapp.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>Det finns inte tillräckligt med plats i mappen ”%1”: det packade bildspelet behöver %2 MB.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>Uppackningen avbröts.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>Bildspelet har ändrats utanför Kormel. Tilläggsuppgifterna har kopplats till diabilderna efter deras bilder.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>Bildspelet har ändrats utanför Kormel. Tilläggsuppgifterna har kopplats till diabilderna efter deras bilder; uppgifter utan motsvarande diabild, kasserade: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Det här är en mapp.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Det här är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>Filen är större än 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>Filen innehåller inget bildspel.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>Musiken ”%1” hittades inte. Bildspelet fortsätter utan musik.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>Musiken ”%1” kan inte spelas. Bildspelet fortsätter utan musik.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>Musiken ”%1” kan inte spelas: %2. Bildspelet fortsätter utan musik.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Bild %1 av %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, bildtext: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Välj en placering!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Välj fil</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Använd bakgrundsfärgen för alla diabilder</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Centrera diabilder automatiskt</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Använd visningstiden för alla diabilder</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Visningstid</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Visningstid:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Redigera sida</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Lägg till diabild</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Infoga diabild</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Ogiltigt bildformat!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Infoga en bild!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Välj en placering!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>Textfärgen är densamma som bakgrundsfärgen och syns därför inte!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Bildspelet är fullt: högst 10000 diabilder är möjliga.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>På den här sidan finns ingen diabild som kan redigeras.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Bildfiler (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Övergång</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>för alla diabilder</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Redigera diabild</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Ovanför</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Nedanför</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Bildfil</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Bara för dig: anteckningarna finns i presentatörsvyn och i PDF:en ”med anteckningar”, aldrig på diabilden.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Rörelse</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Rörelse:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Egen</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Rörelsens början och slut</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Förhandsvisning av rörelsen</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>Bilden står still.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>Rörelsen följer ansiktena i bilden.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>Rörelsen följer den mest detaljrika delen av bilden.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Dra den gröna ramen (början) och den röda ramen (slut); hörnen ändrar deras storlek.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Mer</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Anteckningar</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Diabilder</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Diabilder: %1 · Bildspel: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Slå ihop till en diabild</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dela upp diabild</translation>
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
        <translation>&amp;Undertitel:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Fet</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Teckensnitt:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Te&amp;xtfärg...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>&amp;Bakgrund...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Färger:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>&amp;Toning nedåt</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Färg &amp;nederst...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Överst</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Plats:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Visningstid:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Infoga textbild</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Infoga textbild</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Redigera textbild</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Verkställ</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Ange en titel.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>Textbildens bild kunde inte sparas:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Övertoning</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Skjut</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Svep</translation>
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
        <translation>Öka</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Minska</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>Videoexporten är inte tillgänglig. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>Videomodulen passar inte till denna Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>Videoformatet för ”%1” är okänt: Kormel skriver .mp4 och .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Video: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Video skriven: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>Exporten avbröts. Ingen fil skrevs.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>Bildspelet har inga diabilder som en video kan göras av.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>Bildspelets diabilder visas för kort för en enda bildruta i videon.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>Videostorleken %1 × %2 är ogiltig.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>Videostorleken %1 × %2 är för stor för %3: spelare och tv-apparater klarar högst ungefär %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>Bildfrekvensen %1 är ogiltig.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>Mappen ”%1” finns inte.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>Videofilen ”%1” kan inte skapas: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Videofilen ”%1” kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Kodaren ”%1” saknas i det installerade FFmpeg-biblioteket.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>Videon kan inte kodas: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Musikfilen ”%1” kan inte läsas: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>Den innehåller inget ljud som kan spelas.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>ingen musikfil som Kormel kan läsa</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Det här är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>Data är skadade eller i ett okänt format.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>Filen tar slut för tidigt.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>En nödvändig del saknas i det installerade FFmpeg-biblioteket.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg kan inte hantera dessa data.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>FFmpeg-fel %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Exportera som video</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 och AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 och Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Bildspelets skärm (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 bildrutor/s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Låg (liten fil)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Bildfrekvens:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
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
        <translation>Spara video som</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Ange var videon ska skrivas.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Filen ”%1” finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Videon skrivs...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>Videon är klar.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>Videon ”%1” är klar.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>Videon ”%1” är klar, utan dessa bilder (hittades inte):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Bildspelet innehåller inga diabilder.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Bildspelets skärmstorlek är okänd.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 är ingen mapp.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Exporten avbröts.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>filen hittades inte</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>%1 saknas i programmet.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>index.html saknas i programmet.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>Mappen %1 innehåller redan en webbsida (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Bildspel</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>sv</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Slut på bildspelet</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Exportera som webbsida</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Exportera till:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Ange namnet på den nya mappen!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>Webbsidan kunde inte skrivas.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>Webbsidan %1 skrevs utan dessa filer:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>Webbsidan har skrivits. Öppna %1 i en webbläsare.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>Mappen %1 innehåller redan en webbsida. Vill du ersätta den?</translation>
    </message>
</context>
</TS>
