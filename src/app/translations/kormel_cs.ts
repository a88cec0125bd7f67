<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Srdečné díky těmto lidem:
projektu Qt za základy, na kterých stojí každé okno,
autorům libjpeg-turbo, libpng, libtiff a libwebp za čtení obrázků,
všem, kdo Kormel testují, za trpělivost a hlášení chyb.
Mnoho pozdravů a hodně radosti s tvými prezentacemi!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel se šíří podle své licence bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Přečti si</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Verze %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> Verze 1.3 byla důkladně prověřena a VŠECHNY známé chyby předchozích verzí byly odstraněny!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Gratulujeme, objevil jsi jediné „velikonoční vajíčko“! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Bohužel to k ničemu není... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Přesto se rychle podívej na domovskou stránku Kormelu! Kde ji najdeš, stojí v README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>Jeden obrázek</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Vedle sebe</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Nad sebou</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>Jeden velký, dva malé</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Uspořádání</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Obrázky:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Výřez obrázku:</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Vodorovně:</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Svisle:</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Prolnutí</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Psací stroj</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Objevení:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Obrázek %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Každý obrázek vyplní své pole; posuvníky posouvají zobrazenou část.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Více obrázků na jednom snímku: vyberte snímky v přehledu a „Sloučit do jednoho snímku“.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Sestavuje prezentace z obrázků, promítá je na celé obrazovce a exportuje je.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Promítne prezentaci na celé obrazovce od prvního snímku; program skončí s koncem promítání.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Velikost snímku videa v pixelech, např. 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>ŠÍŘKAxVÝŠKA</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Snímky videa za sekundu.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>POČET</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>prezentace</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>Soubor prezentace (.dia), který se otevře, promítne nebo exportuje.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[prezentace]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>cíl</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>Při exportu: cílový soubor nebo cílová složka.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[cíl]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>„%1 --help“ ukáže, co je možné.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play potřebuje soubor prezentace.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Příliš mnoho argumentů: „%1“.</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Prázdný název souboru neoznačuje žádný soubor.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 platí jen společně s --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>„%1“ není velikost snímku: očekává se ŠÍŘKAxVÝŠKA s %2 až %3 pixely na stranu, např. 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>„%1“ není snímková frekvence: očekává se celé číslo od 1 do %2.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>„%1“ neoznačuje žádný soubor.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>„%1“ nejde: šířka a výška videa musí být sudá čísla, např. %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 potřebuje soubor prezentace a cílovou složku.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 potřebuje soubor prezentace a cílový soubor.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Najednou lze zadat jen jednu z voleb %1 a %2.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>S poznámkami: za každým snímkem s poznámkami stránka s jeho poznámkami.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes platí jen spolu s %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>S „auto“ se pohybuje každý obrázek bez vlastního pohybu, zaměřený na to podstatné v obrázku (při promítání a při každém exportu).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion platí jen při promítání (--play) a při exportu.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>„%1“ není pohyb: možné je jen „auto“.</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>S --play: spustí dálkové ovládání na této adrese a vypíše jeho stránku s kódem na standardní chybový výstup.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>ADRESA:PORT</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote platí jen spolu s --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>„%1“ není adresa s portem: očekává se ADRESA:PORT, například 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>Najednou lze otevřít jen jednu prezentaci. Přetáhněte sem prosím jen jeden soubor prezentace.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Přetáhněte sem prosím buď obrázky, nebo prezentaci, ne obojí zároveň.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>Doprovodný soubor prezentace nelze přečíst:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>Prezentace se otevře bez něj; soubor zůstane, dokud neuložíte.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Prezentace (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Opravdu chcete vytvořit novou prezentaci?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Opravdu chcete otevřít jiný soubor? Tento projekt se tím nevratně zavře!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>Soubor nelze otevřít:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>Soubor obsahuje více než 10000 snímků. Načteno bylo prvních 10000, zbytek byl vynechán.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>Soubor nelze uložit:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Tip: otevřít soubor</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Tip: uložit soubor</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Tip: přidat snímek</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Tip: spustit prezentaci</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Tip: vystředit snímek</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Tip: náhled snímků</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Tip: předchozí stránka</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Tip: dvojklikem přejdete na stránku 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Tip: další stránka</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Uložit j&amp;ako...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Přidat snímek</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Upravit snímek</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Odebrat snímek</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Vystředit snímek</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Spustit prezentaci</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Tip: není vybrán žádný objekt</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Zavřít náhled</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Vkládání obrázků: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Obrazovka pro prezentaci</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Vybrat hudbu...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Odebrat hudbu</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Přizpůsobit doby zobrazení hudbě</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Hudba (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Vybrat hudbu</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Hudba prezentace: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Prezentace nemá hudbu.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Nedávno o&amp;tevřené</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Vymazat seznam</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Vrátí poslední změnu prezentace</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Obnoví vrácenou změnu</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Posunout snímek dříve</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Posune snímek o jedno místo dříve</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Posunout snímek později</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Posune snímek o jedno místo později</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Vložit sem nový snímek...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Vloží nový snímek za zobrazený snímek</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Duplikovat snímek</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Vloží kopii snímku hned za něj</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Ukáže všechny snímky najednou</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Umístit obrázek</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Znovu: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Prezentace je plná: je možné nejvýše 10000 snímků.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Přesunout snímek</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>Prezentace byla změněna. Chcete změny uložit?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Pruh náhledů</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Stránka</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Posun šipkami, s Shiftem po 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Snímek %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Prázdný náhled</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Posunout obrázek</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Podle &amp;systému</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Platí od příštího spuštění Kormelu</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Jak začít prezentaci:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Přidat obrázky... – vyberte fotografie, z každé bude snímek</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Importovat složku... – mnoho obrázků najednou</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Nebo sem přetáhněte obrázky ze správce souborů.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Otevřít prezentaci...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Přidat obrázky</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Obrázky (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Přidat obrázky...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Vytvoří z vybraných obrázků nové snímky</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Celá stránka</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Zobrazí celou stránku v okně</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Skutečná velikost</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Zobrazí stránku ve skutečné velikosti (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Snímek: %1 s · Prezentace: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Prezentace: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>Prezentace zde nemůže začít: v poli stránky je „%1“ a tam není žádný snímek. Zadejte stránku od 1 do %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Zobrazení stránky</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Zobrazení přednášejícího</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Při dvou obrazovkách ukáže na druhé snímek, další snímek, poznámky a časy</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Dálkové ovládání...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Ovládá promítání z telefonu</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Vložit textový snímek...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Přidá snímek pouze s textem, například titulek</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Prezentace (*.dia *.kormel);;Prezentace (*.dia);;Zabalená prezentace (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Najít chybějící obrázky...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>Zabalená prezentace „%1“ se rozbalí do složky „%2“ a otevře se odtud; zabalený soubor zůstane, jak je.

„Ano“ ji rozbalí tam, „Ne“ vám umožní zvolit jinou složku.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Složka pro zabalenou prezentaci</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Rozbaluje se zabalená prezentace...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Zabalenou prezentaci nelze otevřít:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Najít chybějící obrázky</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Chybějící obrázky: %1. „Soubor“ → „Najít chybějící obrázky...“ je najde.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Obrázky nalezené ve složce prezentace: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Všechny obrázky prezentace jsou na místě.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Složka s chybějícími obrázky</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>Hledají se chybějící obrázky...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Všechny chybějící obrázky byly nalezeny: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Nalezeno: %1 z %2 chybějících obrázků. Dosud nenalezeno:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(několik souborů tohoto jména, žádný jednoznačně neodpovídá)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… a %1 dalších.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>Soubor prezentace %1 nelze přečíst (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 neuvádí velikost obrazovky.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 z %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Webová stránka</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Vynecháno: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Zapsáno: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel nahrazuje jen webovou stránku, kterou sám zapsal.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel nezná žádný export „%1“.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>Doprovodný soubor %1 nelze přečíst; prezentace se exportuje bez něj.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>Prezentace se exportuje...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>%1 nelze zapsat.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 bylo zapsáno bez těchto souborů:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Exportovat s poznámkami?
Za každým snímkem s poznámkami následuje stránka s jeho poznámkami.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>obrázek nenalezen</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>neplatný název souboru</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>není obrázek, který Kormel umí přečíst</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>nelze přečíst</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>nelze zapsat</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>nelze zkopírovat do %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>hudba nenalezena</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>„%1“ patří k samotné prezentaci (soubor prezentace, jeho doprovodný soubor, obrázek nebo hudba) a nebude přepsán. Zvolte prosím jiný cílový soubor.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Exportovat prezentaci</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Název prezentace:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Prezentace - Bez názvu</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Exportovat do...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Vytvořit složku</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Smazat složku</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Kopírují se soubory... Čekejte prosím</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Zadejte prosím název nové složky!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>Složku nelze smazat, protože obsahuje data!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>Název prezentace nesmí obsahovat lomítko.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>Soubor %1 je otevřená prezentace. Zvolte prosím pro export jiný název nebo složku.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Soubor %1 už existuje. Chcete ho nahradit?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>Následující soubory nelze exportovat:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Zkopíruje prezentaci se všemi obrázky do cílové složky, bez okna.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 není složka.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>Soubor %1 už existuje.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Export byl zrušen.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Exportovat jako video...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Zapíše prezentaci jako video do cílového souboru, bez okna.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Video (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Exportovat jako webovou stránku...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Zapíše prezentaci jako webovou stránku do cílové složky, bez okna.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Exportovat jako PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Zapíše prezentaci jako soubor PDF do cílového souboru, bez okna.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Zabalit prezentaci...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Zabalí prezentaci se všemi obrázky a hudbou do jednoho souboru (.kormel), bez okna.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Zabalená prezentace (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Balení</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>Na disku už není místo.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Disk je chráněn proti zápisu.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>Soubor nebo složka nebyly nalezeny.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Toto je složka.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Část cesty není složka.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Název je příliš dlouhý.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Soubor je příliš velký.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>Disk hlásí chybu čtení nebo zápisu.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Je otevřeno příliš mnoho souborů.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>Soubor se právě používá.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>Cesta obsahuje příliš mnoho symbolických odkazů.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Nedostatek paměti.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>Soubor už existuje.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>Příčina není známa.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Systémová chyba číslo %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Složky</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Vybrat písmo</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Podtržené</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Zadejte prosím platnou velikost písma!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Písmo</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>Následující soubory nelze přečíst jako obrázky:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>Prezentace je plná (nejvýše %1 snímků). Následující soubory už nebyly vloženy:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importovat obrázky</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Obrázky:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Odebrat obrázek</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Přidat obrázky</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Barva pozadí:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Vložit obrázky</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Přechod:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Doba zobrazení (v s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Popisek z data pořízení</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Pohyb všech importovaných obrázků:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatický</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>„Automatický“ posouvá každý obrázek pomalu k tvářím, u obrázků bez tváří k nejpodrobnější části. Vlastní rámečky pak nastavíte v dialogu snímku na kartě „Pohyb“.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… a další (%1)</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>Délku hudby „%1“ nelze zjistit.</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>Délku hudby „%1“ nelze zjistit: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Prezentace neobsahuje žádné snímky.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Velikost obrazovky prezentace není známa.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>%1 nelze zapsat (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Export byl zrušen.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Prezentace</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Poznámky ke snímku %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Poznámky ke snímku %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Vybrat obrázky</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Obrázky</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Prezentace běží</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Ukončit promítání</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Automaticky dál</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dál</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Zobrazení přednášejícího</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>Právě vidět</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Snímek, který je vidět</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Jako další</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Další snímek</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Od začátku</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Zbývá</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dál</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>První snímek</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Poslední snímek</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>Toto je poslední snímek.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>Prezentace „%1“ nemá první snímek, který by šlo promítnout.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Doby zobrazení přizpůsobeny hudbě. Počet snímků: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Hraje hudba %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Prezentace nemá hudbu.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importovat obrázky</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Přizpůsobit doby zobrazení hudbě</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Přesunout snímky</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Odebrat snímky</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel nebyl řádně ukončen. Chcete obnovit naposledy upravovanou prezentaci?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>dosud neuložená prezentace</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Prezentace: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Naposledy změněno: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>Kopie prezentace je neúplná a nelze ji obnovit.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>Kopie prezentace je neúplná a nelze ji obnovit. Zůstává uložena jako:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>Zvolený jazyk platí od příštího spuštění Kormelu.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Dálkové ovládání: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Zabalenou prezentaci nelze otevřít:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>Snímek zobrazí nejvýše čtyři obrázky.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Sloučit do jednoho snímku</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Rozdělit snímek</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>Modul „%1“ není nainstalován.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>Modul „%1“ nelze načíst: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí nápovědu k volbám příkazové řádky.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>Prezentace „%1“ už neexistuje. Byla odebrána ze seznamu „Nedávno otevřené“.</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>Není vybrána žádná adresa, na které by bylo dálkové ovládání dosažitelné.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>„%1“ není IP adresa.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>Dálkové ovládání naslouchá jen na jednotlivých adresách, ne na všech najednou (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>Dálkové ovládání nemůže naslouchat na %1, port %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Dálkové ovládání</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dál</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Teď</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Jako další</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>Poslední snímek</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Snímek %1 z %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Od začátku</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Zbývá</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Žádné poznámky</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Připojuji …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>Promítání ještě nezačalo.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>Promítání skončilo.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>Obrazovka je černá.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>Spojení je přerušeno.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Jiný telefon je už připojen.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Dálkové ovládání</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>Telefon ve stejné síti ovládá promítání přes svůj prohlížeč, bez instalace čehokoli. Dovnitř se dostane jen ten, kdo zná adresu s jejím kódem; každé spuštění vytvoří nový kód.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>Dálkové ovládání je dosažitelné jen na zaškrtnutých adresách. Adresy mimo místní síť nejsou předem zaškrtnuté.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>jen tento počítač</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>místní síť</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>dosažitelné i zvenčí</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>zvolit volně</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Povolit více telefonů najednou</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Dosažitelné na:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>Dálkové ovládání je vypnuté.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>Čeká se na telefon: načtěte kód fotoaparátem telefonu nebo zadejte adresu.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n telefon připojen.</numerusform>
            <numerusform>%n telefony připojeny.</numerusform>
            <numerusform>%n telefonů připojeno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>„%1“ není zabalená prezentace, kterou Kormel umí otevřít: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Není to běžný soubor.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>Soubor není úplný archiv ZIP.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>Archiv je poškozený nebo neúplný.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>Archiv obsahuje více než %1 souborů.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>Název „%1“ není prostý název souboru; mohl by zapisovat mimo cílovou složku.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>Název „%1“ se vyskytuje dvakrát.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>„%1“ je zašifrovaný.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>„%1“ je zabalený způsobem, který Kormel nečte.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>„%1“ není běžný soubor (odkaz, složka nebo zařízení).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>„%1“ by byl větší než 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>Obsah by byl větší než 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>Archiv obsahuje více než jeden soubor prezentace.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>Archiv neobsahuje žádný soubor prezentace (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>Soubor prezentace je větší než 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>Doprovodný soubor je příliš velký.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>„%1“ v archivu nelze přečíst: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>„%1“ v archivu je poškozený: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>„%1“ v archivu je delší, než uvádí.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>„%1“ v archivu je neúplný.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>Soubor prezentace v něm není prezentace.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>Složka „%1“ už obsahuje jiné soubory se jmény zabalené prezentace: %2. Nic nebylo rozbaleno.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>„%1“ nelze přidat do zabalené prezentace: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>Balení bylo zrušeno.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>Zabalenou prezentaci %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>„%1“ není složka.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>Ve složce „%1“ není dost místa: zabalená prezentace potřebuje %2 MB.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>Rozbalování bylo zrušeno.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>Prezentace byla změněna mimo Kormel. Doplňující údaje byly přiřazeny snímkům podle jejich obrázků.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>Prezentace byla změněna mimo Kormel. Doplňující údaje byly přiřazeny snímkům podle jejich obrázků; zahozené údaje bez odpovídajícího snímku: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Toto je složka.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Toto není běžný soubor.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>Soubor je větší než 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>Soubor neobsahuje prezentaci.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>Hudba „%1“ nebyla nalezena. Prezentace poběží bez hudby.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>Hudbu „%1“ nelze přehrát. Prezentace poběží bez hudby.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>Hudbu „%1“ nelze přehrát: %2. Prezentace poběží bez hudby.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Hudba</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Obrázek %1 z %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, popisek: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Vyberte umístění!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Rozšířená nastavení</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Šířka:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Měřítko:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Použít barvu pozadí pro všechny snímky</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Automaticky vystředit snímky</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Použít dobu zobrazení pro všechny snímky</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Doba zobrazení</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Doba:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Upravit stránku</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Přidat snímek</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Vložit snímek</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Neplatný formát obrázku!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Vložte prosím obrázek!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Vyberte prosím umístění!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>Barva písma je stejná jako barva pozadí, a proto ho nebude vidět!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Prezentace je plná: je možné nejvýše 10000 snímků.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>Na této stránce není žádný snímek, který by šlo upravit.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Soubory obrázků (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Přechod</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>pro všechny</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Upravit snímek</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Soubor obrázku</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Jen pro vás: poznámky jsou v zobrazení přednášejícího a v PDF „s poznámkami“, nikdy na snímku.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Pohyb:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatický</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Začátek a konec pohybu</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Náhled pohybu</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>Obrázek stojí na místě.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>Pohyb sleduje tváře na obrázku.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>Pohyb sleduje nejpodrobnější část obrázku.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Přetáhněte zelený rámeček (začátek) a červený rámeček (konec); rohy mění jejich velikost.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Uspořádání</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Poznámky</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Snímky: %1 · Prezentace: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Sloučit do jednoho snímku</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Rozdělit snímek</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Titulek:</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Podtitulek:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> b</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Tučné</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Písmo:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Barva te&amp;xtu...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>Po&amp;zadí...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Barvy:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>Pře&amp;chod barev dolů</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Barva &amp;dole...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Uprostřed</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Umístění:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>Doba &amp;zobrazení:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Vložit textový snímek</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Vložit snímek</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Upravit textový snímek</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>Po&amp;užít</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Zadejte prosím titulek.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>Obrázek textového snímku se nepodařilo uložit:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Prolnutí</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Posunutí</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Setření</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Přiblížení</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Erhöhen</source>
        <translation>Zvýšit</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Snížit</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>Export videa není k dispozici. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>Videomodul neodpovídá tomuto Kormelu.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>Formát videa „%1“ není známý: Kormel zapisuje .mp4 a .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Video: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Video zapsáno: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>Export byl zrušen. Nebyl zapsán žádný soubor.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>Prezentace nemá snímky, ze kterých by šlo udělat video.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>Snímky prezentace jsou zobrazeny příliš krátce na jediný snímek videa.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>Velikost videa %1 × %2 je neplatná.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>Velikost videa %1 × %2 je pro %3 příliš velká: přehrávače a televizory zvládnou nejvýše asi %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>Snímková frekvence %1 je neplatná.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>Složka „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>Soubor videa „%1“ nelze vytvořit: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Soubor videa „%1“ nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>V nainstalované knihovně FFmpeg chybí kodér „%1“.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>Video nelze zakódovat: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Soubor hudby „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>Neobsahuje žádný zvuk, který by šlo přehrát.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>není soubor hudby, který Kormel umí přečíst</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Toto není běžný soubor.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>Data jsou poškozená nebo v neznámém formátu.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>Soubor končí příliš brzy.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>V nainstalované knihovně FFmpeg chybí potřebná část.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg si s těmito daty neporadí.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>Chyba FFmpeg %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Exportovat jako video</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 a AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 a Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Obrazovka prezentace (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 sn./s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Nízká (malý soubor)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formát:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Frekvence:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>Video WebM (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Uložit video jako</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Uveďte prosím, kam se má video zapsat.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Soubor „%1“ už existuje. Chcete ho nahradit?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Zapisuje se video...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>Video je hotové.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>Video „%1“ je hotové.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>Video „%1“ je hotové, bez těchto obrázků (nenalezeny):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Prezentace neobsahuje žádné snímky.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Velikost obrazovky prezentace není známa.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 není složka.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Export byl zrušen.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>soubor nenalezen</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>V programu chybí %1.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>V programu chybí index.html.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>Ve složce %1 už je webová stránka (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Prezentace</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>cs</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Konec prezentace</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Exportovat jako webovou stránku</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Exportovat do:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Vytvořit složku</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Zadejte prosím název nové složky!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>Webovou stránku nelze zapsat.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>Webová stránka %1 byla zapsána bez těchto souborů:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>Webová stránka byla zapsána. Otevřete %1 v prohlížeči.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>Ve složce %1 už je webová stránka. Chcete ji nahradit?</translation>
    </message>
</context>
</TS>
