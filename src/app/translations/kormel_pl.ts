<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Serdeczne podziękowania dla następujących osób:
projektu Qt za fundament, na którym stoi każde okno,
autorów libjpeg-turbo, libpng, libtiff i libwebp za odczyt obrazów,
wszystkich, którzy testują Kormel, za cierpliwość i zgłoszenia błędów.
Pozdrawiamy i życzymy wiele radości z pokazów slajdów!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel jest rozpowszechniany na warunkach swojej licencji, bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Przeczytaj</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Wersja %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> Wersja 1.3 została gruntownie przetestowana i usunięto WSZYSTKIE znane błędy poprzednich wersji!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Gratulacje, odkryłeś jedyne „jajko wielkanocne”! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Niestety do niczego się nie przydaje... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Mimo to zajrzyj szybko na stronę Kormela! Gdzie ją znaleźć, napisano w README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>Jeden obraz</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Obok siebie</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Jeden nad drugim</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>Jeden duży, dwa małe</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Obrazy:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Kadr obrazu:</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Poziomo:</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Pionowo:</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Pojawianie się</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>Od dołu</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Maszyna do pisania</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Pojawianie:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Obraz %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Każdy obraz wypełnia swoje pole; suwaki przesuwają pokazany fragment.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Kilka obrazów na jednym slajdzie: wybierz slajdy w przeglądzie i „Połącz w jeden slajd”.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Tworzy pokazy slajdów z obrazów, wyświetla je na pełnym ekranie i eksportuje.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Wyświetla pokaz na pełnym ekranie od pierwszego slajdu; program kończy się wraz z pokazem.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Rozmiar klatki wideo w pikselach, np. 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>SZEROKOŚĆxWYSOKOŚĆ</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Liczba klatek wideo na sekundę.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>LICZBA</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>pokaz</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>Plik pokazu (.dia) do otwarcia, wyświetlenia lub eksportu.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[pokaz]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>cel</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>Przy eksporcie: plik docelowy lub folder docelowy.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[cel]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>„%1 --help” pokazuje, co jest możliwe.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play wymaga pliku pokazu.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Zbyt wiele argumentów: „%1”.</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Pusta nazwa pliku nie wskazuje żadnego pliku.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 działa tylko razem z --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>„%1” nie jest rozmiarem klatki: oczekiwano SZEROKOŚĆxWYSOKOŚĆ, od %2 do %3 pikseli na bok, np. 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>„%1” nie jest liczbą klatek na sekundę: oczekiwano liczby całkowitej od 1 do %2.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>„%1” nie wskazuje żadnego pliku.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>„%1” jest niemożliwe: szerokość i wysokość wideo muszą być liczbami parzystymi, np. %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 wymaga pliku pokazu i folderu docelowego.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 wymaga pliku pokazu i pliku docelowego.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Naraz można podać tylko jedną z opcji %1 i %2.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>Z notatkami: po każdym slajdzie z notatkami strona z jego notatkami.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes działa tylko razem z %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>Z „auto” porusza się każdy obraz bez własnego ruchu, wykadrowany na tym, co w nim ważne (podczas pokazu i przy każdym eksporcie).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion działa tylko podczas pokazu (--play) i przy eksporcie.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>„%1” nie jest ruchem: możliwe jest tylko „auto”.</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>Z --play: uruchamia pilota pod tym adresem i podaje jego stronę z kodem na standardowym wyjściu błędów.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>ADRES:PORT</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote działa tylko razem z --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>„%1” nie jest adresem z portem: oczekiwano ADRES:PORT, na przykład 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>Naraz można otworzyć tylko jeden pokaz. Przeciągnij tutaj tylko jeden plik pokazu.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Przeciągnij tutaj obrazy albo pokaz, ale nie jedno i drugie naraz.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>Nie można odczytać pliku towarzyszącego pokazu slajdów:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>Pokaz zostanie otwarty bez niego; plik pozostanie do czasu zapisu.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Pokaz slajdów (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Czy na pewno utworzyć nowy pokaz slajdów?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Czy na pewno otworzyć inny plik? Spowoduje to nieodwołalne zamknięcie tego projektu!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>Nie można otworzyć pliku:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>Plik zawiera ponad 10000 slajdów. Wczytano pierwsze 10000, resztę pominięto.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>Nie można zapisać pliku:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Wskazówka: otwórz plik</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Wskazówka: zapisz plik</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Wskazówka: dodaj slajd</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Wskazówka: uruchom pokaz</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Wskazówka: wyśrodkuj slajd</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Wskazówka: podgląd slajdów</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Wskazówka: poprzednia strona</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Wskazówka: kliknij dwukrotnie, aby przejść do strony 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Wskazówka: następna strona</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Dodaj slajd</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Edytuj slajd</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Usuń slajd</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Wyśrodkuj slajd</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Uruchom pokaz</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Wskazówka: nie wybrano obiektu</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Zamknij podgląd</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Wstawianie obrazów: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Ekran pokazu</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Wybierz muzykę...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Usuń muzykę</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Dopasuj czasy do muzyki</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Muzyka (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Wybierz muzykę</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Muzyka pokazu: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Pokaz nie ma muzyki.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Ostatnio o&amp;twierane</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Cofa ostatnią zmianę pokazu slajdów</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Przywraca cofniętą zmianę</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Przesuń slajd wcześniej</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Przesuwa slajd o jedno miejsce wcześniej</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Przesuń slajd później</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Przesuwa slajd o jedno miejsce później</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Wstaw tutaj nowy slajd...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Wstawia nowy slajd za wyświetlanym slajdem</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Powiel slajd</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Wstawia kopię slajdu tuż za nim</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Pokazuje wszystkie slajdy naraz</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Umieść obraz</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Pokaz slajdów jest pełny: możliwe jest najwyżej 10000 slajdów.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Przesuń slajd</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>Pokaz slajdów został zmieniony. Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Pasek podglądu</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Przesuwaj klawiszami strzałek, z Shift co 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Slajd %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Pusty podgląd</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Przesuń obraz</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Jak w &amp;systemie</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Obowiązuje od następnego uruchomienia Kormela</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Jak zacząć pokaz slajdów:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Dodaj obrazy... – wybierz zdjęcia, każde stanie się slajdem</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Importuj folder... – wiele obrazów naraz</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Albo przeciągnij tutaj obrazy z menedżera plików.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Otwórz pokaz slajdów...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Dodaj obrazy...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Tworzy nowe slajdy z wybranych obrazów</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Cała strona</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Pokazuje całą stronę w oknie</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Rozmiar rzeczywisty</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Pokazuje stronę w rzeczywistym rozmiarze (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Slajd: %1 s · Pokaz: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Pokaz: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>Pokaz nie może się tu zacząć: w polu strony jest „%1”, a tam nie ma slajdu. Wpisz stronę od 1 do %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Widok strony</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Widok prezentera</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Przy dwóch ekranach pokazuje na drugim slajd, następny, notatki i czasy</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Pilot...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Steruje pokazem z telefonu</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Wstaw slajd tekstowy...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Dodaje slajd zawierający tylko tekst, na przykład tytuł</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Pokaz slajdów (*.dia *.kormel);;Pokaz slajdów (*.dia);;Spakowany pokaz slajdów (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Znajdź brakujące obrazy...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>Spakowany pokaz „%1” zostanie rozpakowany do folderu „%2” i otwarty stamtąd; spakowany plik pozostaje bez zmian.

„Tak” rozpakowuje go tam, „Nie” pozwala wybrać inny folder.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Folder dla spakowanego pokazu</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Rozpakowywanie spakowanego pokazu...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Nie można otworzyć spakowanego pokazu:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Znajdź brakujące obrazy</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Brakujące obrazy: %1. „Plik” → „Znajdź brakujące obrazy...” je odnajdzie.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Obrazy znalezione w folderze pokazu: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Wszystkie obrazy pokazu są na miejscu.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Folder z brakującymi obrazami</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>Wyszukiwanie brakujących obrazów...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Znaleziono wszystkie brakujące obrazy: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Znaleziono: %1 z %2 brakujących obrazów. Jeszcze nie znaleziono:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(kilka plików o tej nazwie, żaden nie pasuje jednoznacznie)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… i %1 więcej.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>Nie można odczytać pliku pokazu %1 (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 nie podaje rozmiaru ekranu.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 z %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Pominięto: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Zapisano: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel zastępuje tylko stronę WWW, którą sam zapisał.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel nie zna eksportu „%1”.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>Nie udało się odczytać pliku dodatkowego %1; pokaz zostanie wyeksportowany bez niego.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>Eksportowanie pokazu...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>Nie można zapisać %1.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 zapisano bez tych plików:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Eksportować z notatkami?
Po każdym slajdzie z notatkami następuje strona z jego notatkami.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>nie znaleziono obrazu</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>to nie jest obraz, który Kormel potrafi odczytać</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>nie można zapisać</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>nie można skopiować do %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>nie znaleziono muzyki</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>„%1” należy do samego pokazu (plik pokazu, jego plik towarzyszący, obraz lub muzyka) i nie zostanie nadpisany. Wybierz inny plik docelowy.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Eksportuj pokaz slajdów</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Nazwa pokazu:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Pokaz slajdów - bez nazwy</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Eksportuj do...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Utwórz folder</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Kopiowanie plików... Proszę czekać</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Podaj nazwę nowego folderu!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>Nie można usunąć folderu, ponieważ zawiera dane!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>Nazwa pokazu nie może zawierać ukośnika.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>Plik %1 jest otwartym pokazem slajdów. Wybierz inną nazwę lub inny folder eksportu.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Plik %1 już istnieje. Czy go zastąpić?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>Nie można wyeksportować następujących plików:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Kopiuje pokaz ze wszystkimi obrazami do folderu docelowego, bez okna.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>Plik %1 już istnieje.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Eksportuj jako wideo...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Zapisuje pokaz jako wideo do pliku docelowego, bez okna.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Wideo (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Eksportuj jako stronę WWW...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Zapisuje pokaz jako stronę internetową do folderu docelowego, bez okna.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Eksportuj jako PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Zapisuje pokaz jako plik PDF do pliku docelowego, bez okna.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Spakuj pokaz...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Pakuje pokaz ze wszystkimi obrazami i muzyką do jednego pliku (.kormel), bez okna.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Spakowany pokaz slajdów (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Pakowanie</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>Na nośniku nie ma już miejsca.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Brak uprawnień.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Nośnik jest zabezpieczony przed zapisem.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>Nie znaleziono pliku ani folderu.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>To jest folder.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Część ścieżki nie jest folderem.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Nazwa jest za długa.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Plik jest za duży.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>Nośnik zgłasza błąd odczytu lub zapisu.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Otwarto zbyt wiele plików.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>Plik jest w użyciu.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>Ścieżka zawiera zbyt wiele dowiązań symbolicznych.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>Plik już istnieje.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>Przyczyna jest nieznana.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Błąd systemu numer %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Foldery</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Podaj prawidłowy rozmiar czcionki!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Czcionka</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>Następujących plików nie można odczytać jako obrazów:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>Pokaz slajdów jest pełny (maksymalna liczba slajdów: %1). Następujące pliki nie zostały już wstawione:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importuj obrazy</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Obrazy:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Dodaj obraz(y)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Wstaw obrazy</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Przejście:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Czas wyświetlania (w s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Podpis z daty wykonania</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Ruch wszystkich importowanych obrazów:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>„Automatyczny” powoli przesuwa każdy obraz w stronę twarzy, a w obrazach bez twarzy w stronę najbardziej szczegółowej części. Własne ramki ustawisz potem w oknie slajdu w zakładce „Ruch”.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… i jeszcze %1</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>Nie można ustalić długości muzyki „%1”.</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>Nie można ustalić długości muzyki „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Pokaz nie zawiera slajdów.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Rozmiar ekranu pokazu jest nieznany.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>Nie można zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Notatki do slajdu %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Notatki do slajdu %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Wybierz obrazy</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Obrazy</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Trwa pokaz slajdów</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Zakończ pokaz</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Przechodź automatycznie</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Widok prezentera</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>Teraz widać</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Widoczny slajd</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Następny slajd</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Slajd</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>Pierwszy slajd</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Ostatni slajd</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>To ostatni slajd.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>Pokaz „%1” nie ma pierwszego slajdu, który można wyświetlić.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Czasy wyświetlania dopasowano do muzyki. Liczba slajdów: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Gra muzyka %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Pokaz nie ma muzyki.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importuj obrazy</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Dopasuj czasy do muzyki</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Przesuń slajdy</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Usuń slajdy</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel nie został poprawnie zamknięty. Czy przywrócić ostatnio edytowany pokaz slajdów?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>jeszcze niezapisany pokaz slajdów</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Pokaz slajdów: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Ostatnia zmiana: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>Kopia pokazu slajdów jest niekompletna i nie można jej przywrócić.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>Kopia pokazu slajdów jest niekompletna i nie można jej przywrócić. Zostaje zachowana jako:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>Wybrany język obowiązuje od następnego uruchomienia Kormela.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Pilot: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Nie można otworzyć spakowanego pokazu:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>Slajd pokazuje najwyżej cztery obrazy.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Połącz w jeden slajd</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Podziel slajd</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>Moduł „%1” nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>Nie można wczytać modułu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>Pokaz „%1” już nie istnieje. Usunięto go z listy „Ostatnio otwierane”.</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>Nie wybrano adresu, pod którym pilot byłby osiągalny.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>„%1” nie jest adresem IP.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>Pilot nasłuchuje tylko pod pojedynczymi adresami, nie pod wszystkimi naraz (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>Pilot nie może nasłuchiwać pod %1, port %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>Ostatni slajd</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Slajd %1 z %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Brak notatek</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Łączenie …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>Pokaz jeszcze się nie zaczął.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>Pokaz się zakończył.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>Ekran jest czarny.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>Połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Inny telefon jest już połączony.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>Telefon w tej samej sieci steruje pokazem przez przeglądarkę, bez instalowania czegokolwiek. Wejść może tylko ten, kto zna adres z kodem; każde uruchomienie tworzy nowy kod.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>Pilot jest osiągalny tylko pod zaznaczonymi adresami. Adresy spoza sieci lokalnej nie są wstępnie zaznaczone.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>tylko ten komputer</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>sieć lokalna</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>osiągalny także z zewnątrz</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>dowolny</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Zezwalaj na kilka telefonów naraz</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Osiągalny pod:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>Pilot jest wyłączony.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>Czekam na telefon: odczytaj kod aparatem telefonu albo wpisz adres.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n telefon połączony.</numerusform>
            <numerusform>%n telefony połączone.</numerusform>
            <numerusform>%n telefonów połączonych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>„%1” nie jest spakowanym pokazem, który Kormel potrafi otworzyć: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>Plik nie jest kompletnym archiwum ZIP.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>Archiwum jest uszkodzone lub niekompletne.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>Archiwum zawiera więcej niż %1 plików.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>Nazwa „%1” nie jest prostą nazwą pliku; mogłaby zapisać poza folderem docelowym.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>Nazwa „%1” występuje dwa razy.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>„%1” jest zaszyfrowany.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>„%1” jest spakowany w sposób, którego Kormel nie odczytuje.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>„%1” nie jest zwykłym plikiem (dowiązanie, folder lub urządzenie).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>„%1” byłby większy niż 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>Zawartość byłaby większa niż 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>Archiwum zawiera więcej niż jeden plik pokazu.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>Archiwum nie zawiera pliku pokazu (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>Plik pokazu jest większy niż 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>Plik dodatkowy jest za duży.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać „%1” z archiwum: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>„%1” w archiwum jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>„%1” w archiwum jest dłuższy, niż podaje.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>„%1” w archiwum jest niekompletny.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>Plik pokazu w środku nie jest pokazem slajdów.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>Folder „%1” zawiera już inne pliki o nazwach ze spakowanego pokazu: %2. Niczego nie rozpakowano.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>Nie można dodać „%1” do spakowanego pokazu: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>Pakowanie zostało przerwane.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>Nie można zapisać spakowanego pokazu %1: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>„%1” nie jest folderem.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>W folderze „%1” brakuje miejsca: spakowany pokaz potrzebuje %2 MB.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>Rozpakowywanie zostało przerwane.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>Pokaz slajdów zmieniono poza programem Kormel. Dodatkowe dane przypisano do slajdów według ich obrazów.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>Pokaz slajdów zmieniono poza programem Kormel. Dodatkowe dane przypisano do slajdów według ich obrazów; odrzucone dane bez pasującego slajdu: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>To jest folder.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>Plik jest większy niż 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>Plik nie zawiera pokazu slajdów.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>Nie znaleziono muzyki „%1”. Pokaz trwa bez muzyki.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>Nie można odtworzyć muzyki „%1”. Pokaz trwa bez muzyki.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>Nie można odtworzyć muzyki „%1”: %2. Pokaz trwa bez muzyki.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Muzyka</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Obraz %1 z %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, podpis: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Wybierz położenie!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Zastosuj kolor tła do wszystkich slajdów</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Wyśrodkowuj slajdy automatycznie</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Zastosuj czas wyświetlania do wszystkich slajdów</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Czas wyświetlania</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Edytuj stronę</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Dodaj slajd</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Wstaw slajd</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Nieprawidłowy format obrazu!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Wstaw obraz!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Wybierz położenie!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>Kolor czcionki jest taki sam jak kolor tła, więc tekstu nie będzie widać!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Pokaz slajdów jest pełny: możliwe jest najwyżej 10000 slajdów.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>Na tej stronie nie ma slajdu, który można edytować.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Pliki obrazów (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>dla wszystkich</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Edytuj slajd</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>U góry</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>U dołu</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Tylko dla Ciebie: notatki są w widoku prezentera i w PDF „z notatkami”, nigdy na slajdzie.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Początek i koniec ruchu</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Podgląd ruchu</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>Obraz stoi w miejscu.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>Ruch podąża za twarzami na obrazie.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>Ruch podąża za najbardziej szczegółową częścią obrazu.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Przeciągnij zieloną ramkę (początek) i czerwoną ramkę (koniec); narożniki zmieniają ich rozmiar.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Notatki</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Slajdy</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Slajdy: %1 · Pokaz: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Połącz w jeden slajd</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Podziel slajd</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Tytuł:</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Podtytuł:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>Po&amp;grubienie</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Kolor te&amp;kstu...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>&amp;Tło...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Kolory:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>&amp;Gradient w dół</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Kolor na &amp;dole...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Miejsce:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Czas wyświetlania:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Wstaw slajd tekstowy</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Wstaw slajd</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Edytuj slajd tekstowy</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>Za&amp;stosuj</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Proszę wpisać tytuł.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>Nie można zapisać obrazu slajdu tekstowego:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Przenikanie</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Wypchnięcie</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Wycieranie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Erhöhen</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>Eksport wideo jest niedostępny. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>Moduł wideo nie pasuje do tej wersji Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>Format wideo „%1” jest nieznany: Kormel zapisuje .mp4 i .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Wideo: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Zapisano wideo: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>Eksport został anulowany. Nie zapisano żadnego pliku.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>Pokaz nie ma slajdów, z których można zrobić wideo.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>Slajdy pokazu są wyświetlane zbyt krótko na choćby jedną klatkę wideo.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>Rozmiar wideo %1 × %2 jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>Rozmiar wideo %1 × %2 jest za duży dla %3: odtwarzacze i telewizory przyjmują najwyżej około %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>Liczba klatek na sekundę %1 jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>Nie można utworzyć pliku wideo „%1”: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Nie można zapisać pliku wideo „%1”: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>W zainstalowanej bibliotece FFmpeg brakuje kodera „%1”.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>Nie można zakodować wideo: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać pliku muzyki „%1”: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>Nie zawiera dźwięku, który można odtworzyć.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>to nie jest plik muzyczny, który Kormel potrafi odczytać</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>Dane są uszkodzone lub w nieznanym formacie.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>Plik kończy się za wcześnie.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>W zainstalowanej bibliotece FFmpeg brakuje potrzebnej części.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg nie radzi sobie z tymi danymi.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>Błąd FFmpeg %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Eksportuj jako wideo</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 i AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 i Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Ekran pokazu (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 kl./s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Niska (mały plik)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Klatki/s:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>Wideo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>Wideo WebM (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Zapisz wideo jako</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Podaj, dokąd zapisać wideo.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Plik „%1” już istnieje. Czy go zastąpić?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Zapisywanie wideo...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>Wideo jest gotowe.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>Wideo „%1” jest gotowe.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>Wideo „%1” jest gotowe, bez tych obrazów (nie znaleziono):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Pokaz nie zawiera slajdów.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Rozmiar ekranu pokazu jest nieznany.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>W programie brakuje %1.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>W programie brakuje index.html.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>W folderze %1 jest już strona WWW (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>pl</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Koniec pokazu slajdów</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Eksportuj jako stronę WWW</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Eksportuj do:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Utwórz folder</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Podaj nazwę nowego folderu!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>Nie można zapisać strony WWW.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>Strona WWW %1 została zapisana bez tych plików:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>Strona WWW została zapisana. Otwórz %1 w przeglądarce.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>W folderze %1 jest już strona WWW. Czy ją zastąpić?</translation>
    </message>
</context>
</TS>
