<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Muchas gracias a las siguientes personas:
al proyecto Qt por los cimientos sobre los que se apoya cada ventana,
a los autores de libjpeg-turbo, libpng, libtiff y libwebp por la lectura de las imágenes,
a todos los que prueban Kormel, por su paciencia y sus informes de errores.
¡Un saludo y que disfrutes de tus presentaciones!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel se distribuye bajo su licencia, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Léeme</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> ¡La versión 1.3 se ha probado a fondo y se han eliminado TODOS los errores conocidos de las versiones anteriores!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>¡Enhorabuena, has descubierto el único «huevo de Pascua»! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Por desgracia, no sirve para nada... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>¡Aun así, date una vuelta por la página de Kormel! Dónde encontrarla lo dice el README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>Una imagen</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Una al lado de otra</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Una encima de otra</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>Una grande, dos pequeñas</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Recorte de:</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Pie de foto</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>Desde abajo</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Máquina de escribir</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Aparición:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Cada imagen llena su celda; los controles deslizantes mueven la parte mostrada.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Varias imágenes en una diapositiva: elija diapositivas en la vista general y «Combinar en una diapositiva».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Compone presentaciones a partir de imágenes, las reproduce a pantalla completa y las exporta.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Reproduce la presentación a pantalla completa desde la primera diapositiva; el programa termina con la presentación.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Tamaño de imagen del vídeo en píxeles, por ejemplo 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>ANCHOxALTO</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Imágenes por segundo del vídeo.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>NÚMERO</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>presentación</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>El archivo de presentación (.dia) que se abre, reproduce o exporta.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[presentación]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>destino</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>En una exportación: el archivo o la carpeta de destino.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[destino]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>«%1 --help» muestra lo que es posible.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play necesita un archivo de presentación.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Demasiados argumentos: «%1».</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Un nombre de archivo vacío no designa ningún archivo.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 solo es válida junto con --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>«%1» no es un tamaño de imagen: se espera ANCHOxALTO con %2 a %3 píxeles por lado, por ejemplo 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>«%1» no es una velocidad de fotogramas: se espera un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>«%1» no designa ningún archivo.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>«%1» no es posible: el ancho y el alto de un vídeo deben ser números pares, por ejemplo %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 necesita un archivo de presentación y una carpeta de destino.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 necesita un archivo de presentación y un archivo de destino.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Solo se puede indicar una de las opciones %1 y %2 a la vez.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>Con notas: tras cada diapositiva que tenga notas, una página con sus notas.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes solo vale junto con %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>Con «auto», cada imagen sin movimiento propio se mueve, encuadrada en lo importante de la imagen (al proyectar y en cada exportación).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion solo vale al proyectar (--play) y en una exportación.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>«%1» no es un movimiento: solo es posible «auto».</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>Con --play: inicia el mando a distancia en esta dirección e indica su página con el código en la salida de error estándar.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>DIRECCIÓN:PUERTO</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote solo vale junto con --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>«%1» no es una dirección con puerto: se espera DIRECCIÓN:PUERTO, por ejemplo 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>Solo se puede abrir una presentación a la vez. Arrastre aquí un único archivo de presentación.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Arrastre aquí imágenes o una presentación, pero no ambas cosas a la vez.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>No se ha podido leer el archivo acompañante de la presentación:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>La presentación se abre sin él; el archivo se conserva hasta que guarde.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Presentación (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>¿Realmente desea crear una nueva presentación?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>¿Realmente desea abrir otro archivo? ¡Esto cerrará este proyecto de forma irrevocable!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>No se ha podido abrir el archivo:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>El archivo contiene más de 10000 diapositivas. Se han leído las 10000 primeras y se ha omitido el resto.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>No se ha podido guardar el archivo:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Consejo: abrir archivo</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Consejo: guardar archivo</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Consejo: añadir diapositiva</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Consejo: iniciar presentación</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Consejo: centrar diapositiva</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Consejo: vista previa de diapositivas</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Consejo: página anterior</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Consejo: doble clic para ir a la página 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Consejo: página siguiente</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Añadir diapositiva</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Editar diapositiva</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Quitar diapositiva</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Centrar diapositiva</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Iniciar presentación</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Consejo: ningún objeto seleccionado</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Cerrar vista previa</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Insertando imágenes: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Pantalla para la presentación</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Elegir música...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Quitar música</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Ajustar duraciones a la música</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Música (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Elegir música</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Música de la presentación: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>La presentación no tiene música.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Deshace el último cambio de la presentación</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Restablece el cambio deshecho</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Mover diapositiva antes</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Mueve la diapositiva un puesto antes</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Mover diapositiva después</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Mueve la diapositiva un puesto después</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Insertar nueva diapositiva aquí...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Inserta una nueva diapositiva tras la diapositiva mostrada</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Duplicar diapositiva</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Inserta una copia de la diapositiva justo detrás de ella</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Muestra todas las diapositivas de un vistazo</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Colocar imagen</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>La presentación está llena: se admiten como máximo 10000 diapositivas.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Mover diapositiva</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>La presentación ha cambiado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Tira de vista previa</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Pie de imagen</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Mover con las flechas; con Mayús, de 10 en 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Diapositiva %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Vista previa vacía</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Mover imagen</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Como el &amp;sistema</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Se aplica en el próximo inicio de Kormel</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Cómo empezar una presentación:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Añadir imágenes... – elija fotos, cada una será una diapositiva</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Importar una carpeta... – muchas imágenes a la vez</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>O arrastre imágenes aquí desde el gestor de archivos.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Abrir una presentación...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Añadir imágenes...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Crea diapositivas nuevas a partir de las imágenes elegidas</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Muestra la página completa en la ventana</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Muestra la página a su tamaño real (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Diapositiva: %1 s · Presentación: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Presentación: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>La presentación no puede empezar aquí: el campo de página dice «%1» y ahí no hay ninguna diapositiva. Introduzca una página del 1 al %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Vista de la página</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Vista del presentador</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Con dos pantallas, muestra en la otra la diapositiva, la siguiente, las notas y los tiempos</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Mando a distancia...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Controla la presentación desde un teléfono</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Insertar diapositiva de texto...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Añade una diapositiva solo de texto, por ejemplo un título</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Presentación (*.dia *.kormel);;Presentación (*.dia);;Presentación empaquetada (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Buscar imágenes que faltan...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>La presentación empaquetada «%1» se desempaqueta en la carpeta «%2» y se abre desde allí; el archivo empaquetado queda como está.

«Sí» la desempaqueta allí, «No» le permite elegir otra carpeta.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Carpeta para la presentación empaquetada</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Desempaquetando la presentación...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>No se pudo abrir la presentación empaquetada:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Buscar imágenes que faltan</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Imágenes que faltan: %1. «Archivo» → «Buscar imágenes que faltan...» las encuentra.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Imágenes encontradas en la carpeta de la presentación: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Están todas las imágenes de la presentación.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Carpeta con las imágenes que faltan</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>Buscando las imágenes que faltan...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Se encontraron todas las imágenes que faltaban: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Encontradas: %1 de %2 imágenes que faltaban. Aún sin encontrar:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(varios archivos con este nombre, ninguno encaja con claridad)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… y %1 más.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>No se ha podido leer el archivo de presentación %1 (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 no indica ningún tamaño de pantalla.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>No incluido: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Escrito: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel solo reemplaza una página web que haya escrito él mismo.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel no conoce ninguna exportación «%1».</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>No se pudo leer el archivo complementario %1; la presentación se exporta sin él.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>Exportando la presentación...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>No se ha podido escribir %1.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>Se ha escrito %1 sin estos archivos:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>¿Exportar con notas?
Tras cada diapositiva que tenga notas sigue una página con sus notas.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>imagen no encontrada</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>nombre de archivo no válido</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>no es una imagen que Kormel pueda leer</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>no se ha podido leer</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>no se ha podido escribir</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>no se ha podido copiar a %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>música no encontrada</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>«%1» forma parte de la propia presentación (el archivo de presentación, su archivo acompañante, una imagen o la música) y no se sobrescribe. Elija otro archivo de destino.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Exportar presentación</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Nombre de la presentación:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Presentación - Sin título</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Exportar a...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Copiando archivos... Espere, por favor</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>¡Introduzca el nombre de la nueva carpeta!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>¡No se ha podido eliminar la carpeta porque contiene datos!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>El nombre de la presentación no puede contener una barra.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>El archivo %1 es la presentación abierta. Elija otro nombre u otra carpeta para la exportación.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>No se han podido exportar los siguientes archivos:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Copia la presentación con todas sus imágenes en la carpeta de destino, sin ventana.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>El archivo %1 ya existe.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Se ha cancelado la exportación.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Exportar como vídeo...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Escribe la presentación como vídeo en el archivo de destino, sin ventana.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Vídeo (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Exportar como página web...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Escribe la presentación como página web en la carpeta de destino, sin ventana.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Escribe la presentación como archivo PDF en el archivo de destino, sin ventana.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Empaquetar presentación...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Empaqueta la presentación con todas sus imágenes y su música en un solo archivo (.kormel), sin ventana.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Presentación empaquetada (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Empaquetado</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>No queda espacio en el disco.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>El disco está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>No se ha encontrado el archivo o la carpeta.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Una parte de la ruta no es una carpeta.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>El disco informa de un error de lectura o escritura.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>El archivo está en uso.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>La ruta contiene demasiados enlaces simbólicos.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>Se desconoce la causa.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Error del sistema número %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Carpetas</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>¡Introduzca un tamaño de fuente válido!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>Los siguientes archivos no se han podido leer como imágenes:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>La presentación está llena (como máximo %1 diapositivas). Los siguientes archivos ya no se han insertado:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importar imágenes</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Insertar imágenes</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Transición:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Tiempo de visualización (en s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Pie de foto: fecha de captura</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Movimiento de todas las imágenes importadas:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>«Automático» mueve cada imagen despacio hacia las caras y, en las imágenes sin caras, hacia la parte más detallada. Después puede fijar marcos propios en el diálogo de la diapositiva, en «Movimiento».</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… y %1 más</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>No se puede determinar la duración de la música «%1».</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>No se puede determinar la duración de la música «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>La presentación no contiene diapositivas.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Se desconoce el tamaño de pantalla de la presentación.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>No se ha podido escribir %1 (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Se ha cancelado la exportación.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Notas de la diapositiva %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Notas de la diapositiva %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Elegir imágenes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Presentación en curso</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Terminar presentación</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Avanzar automáticamente</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Vista del presentador</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>En pantalla ahora</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Diapositiva en pantalla</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Diapositiva siguiente</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Desde el inicio</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>Primera diapositiva</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Última diapositiva</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>Es la última diapositiva.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>La presentación «%1» no tiene una primera diapositiva que se pueda reproducir.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Duraciones ajustadas a la música. Diapositivas afectadas: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Suena la música %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>La presentación no tiene música.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importar imágenes</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Ajustar duraciones a la música</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Mover diapositivas</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Quitar diapositivas</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel no se cerró correctamente. ¿Desea restaurar la última presentación editada?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>una presentación aún no guardada</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Presentación: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Último cambio: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>La copia de la presentación está incompleta y no se ha podido restaurar.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>La copia de la presentación está incompleta y no se ha podido restaurar. Se conserva como:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>El idioma elegido se aplica en el próximo inicio de Kormel.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Mando a distancia: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>No se pudo abrir la presentación empaquetada:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>Una diapositiva muestra como máximo cuatro imágenes.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Combinar en una diapositiva</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dividir diapositiva</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>El módulo «%1» no está instalado.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>No se puede cargar el módulo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>La presentación «%1» ya no existe. Se ha quitado de la lista «Abrir reciente».</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>No se ha elegido ninguna dirección en la que se pueda alcanzar el mando a distancia.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>«%1» no es una dirección IP.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>El mando a distancia solo escucha en direcciones concretas, no en todas a la vez (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>El mando a distancia no puede escuchar en %1, puerto %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Mando a distancia</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>La última diapositiva</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Diapositiva %1 de %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Desde el inicio</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Quedan</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Sin notas</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Conectando …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>La presentación aún no ha empezado.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>La presentación ha terminado.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>La pantalla está en negro.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>La conexión se ha cortado.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Ya hay otro teléfono conectado.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Mando a distancia</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>Un teléfono de la misma red controla la presentación desde su navegador, sin instalar nada. Solo entra quien conoce la dirección con su código; cada inicio crea un código nuevo.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>El mando a distancia solo se puede alcanzar en las direcciones marcadas. Las direcciones fuera de la red local no vienen marcadas.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>solo este ordenador</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>red local</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>accesible también desde fuera</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>elegir libremente</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Permitir varios teléfonos a la vez</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Accesible en:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>El mando a distancia está apagado.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>Esperando un teléfono: lea el código con la cámara del teléfono o escriba la dirección.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n teléfono conectado.</numerusform>
            <numerusform>%n teléfonos conectados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>«%1» no es una presentación empaquetada que Kormel pueda abrir: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>El archivo no es un archivo ZIP completo.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>El archivo comprimido está dañado o incompleto.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>El archivo comprimido contiene más de %1 archivos.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>El nombre «%1» no es un nombre de archivo simple; podría escribir fuera de la carpeta de destino.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>El nombre «%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>«%1» está cifrado.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>«%1» está comprimido de una forma que Kormel no lee.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>«%1» no es un archivo normal (un enlace, una carpeta o un dispositivo).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>«%1» ocuparía más de 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>El contenido ocuparía más de 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>El archivo comprimido contiene más de un archivo de presentación.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>El archivo comprimido no contiene ningún archivo de presentación (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>El archivo de presentación ocupa más de 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>El archivo complementario es demasiado grande.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>No se puede leer «%1» del archivo comprimido: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>«%1» del archivo comprimido está dañado: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>«%1» del archivo comprimido es más largo de lo que indica.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>«%1» del archivo comprimido está incompleto.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>El archivo de presentación que contiene no es una presentación.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>La carpeta «%1» ya contiene otros archivos con los nombres de la presentación empaquetada: %2. No se desempaquetó nada.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>«%1» no se puede añadir a la presentación empaquetada: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>Se canceló el empaquetado.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>No se pudo escribir la presentación empaquetada %1: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>No hay espacio suficiente en la carpeta «%1»: la presentación empaquetada necesita %2 MB.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>Se canceló el desempaquetado.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>La presentación se ha modificado fuera de Kormel. Los datos adicionales se han asignado a las diapositivas según sus imágenes.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>La presentación se ha modificado fuera de Kormel. Los datos adicionales se han asignado a las diapositivas según sus imágenes; datos sin diapositiva correspondiente, descartados: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>El archivo ocupa más de 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>El archivo no contiene ninguna presentación.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>No se ha encontrado la música «%1». La presentación sigue sin música.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>No se puede reproducir la música «%1». La presentación sigue sin música.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>No se puede reproducir la música «%1»: %2. La presentación sigue sin música.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Música</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Imagen %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, pie de imagen: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>¡Elija una posición!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Aplicar el color de fondo a todas las diapositivas</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Centrar diapositivas automáticamente</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Aplicar la duración a todas las diapositivas</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Editar página</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Añadir diapositiva</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Insertar diapositiva</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>¡Formato de imagen no válido!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>¡Inserte una imagen!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>¡Elija una posición!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>¡El color de la fuente es igual al color de fondo y por eso no se puede ver!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>La presentación está llena: se admiten como máximo 10000 diapositivas.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>En esta página no hay ninguna diapositiva que se pueda editar.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Archivos de imagen (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>para todas</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Editar diapositiva</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Solo para usted: las notas aparecen en la vista del presentador y en el PDF «con notas», nunca en la diapositiva.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Movimiento:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Inicio y fin del movimiento</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Vista previa del movimiento</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>La imagen permanece quieta.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>El movimiento sigue las caras de la imagen.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>El movimiento sigue la parte más detallada de la imagen.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Arrastre el marco verde (inicio) y el marco rojo (fin); sus esquinas cambian su tamaño.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Diapositivas</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Diapositivas: %1 · Presentación: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Combinar en una diapositiva</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dividir diapositiva</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Subtítulo:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Color del te&amp;xto...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>Fon&amp;do...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>Degradado &amp;hacia abajo</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Color &amp;inferior...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>En el centro</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Posición:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Tiempo de visualización:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Insertar diapositiva de texto</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Insertar diapositiva</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Editar diapositiva de texto</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Escriba un título, por favor.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>No se pudo guardar la imagen de la diapositiva de texto:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Empujar</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Barrido</translation>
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
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>La exportación de vídeo no está disponible. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>El módulo de vídeo no corresponde a este Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>El formato de vídeo de «%1» es desconocido: Kormel escribe .mp4 y .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Vídeo: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Vídeo escrito: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>Se ha cancelado la exportación. No se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>La presentación no tiene diapositivas con las que hacer un vídeo.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>Las diapositivas de la presentación se muestran demasiado poco tiempo para un solo fotograma del vídeo.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>El tamaño de vídeo %1 × %2 no es válido.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>El tamaño de vídeo %1 × %2 es demasiado grande para %3: los reproductores y televisores admiten como máximo unos %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>La velocidad de fotogramas %1 no es válida.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>No se puede crear el archivo de vídeo «%1»: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>No se puede escribir el archivo de vídeo «%1»: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Falta el codificador «%1» en la biblioteca FFmpeg instalada.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>No se puede codificar el vídeo: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo de música «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>No contiene ningún sonido que se pueda reproducir.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>no es un archivo de música que Kormel pueda leer</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>Los datos están dañados o en un formato desconocido.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>El archivo termina demasiado pronto.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Falta una parte necesaria en la biblioteca FFmpeg instalada.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg no puede tratar estos datos.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>Error de FFmpeg %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Exportar como vídeo</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 y AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 y Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Pantalla de la presentación (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 fotogramas/s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Baja (archivo pequeño)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Fotogramas:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>Vídeo WebM (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Guardar vídeo como</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Indique dónde se escribirá el vídeo.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>El archivo «%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Escribiendo el vídeo...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>El vídeo está listo.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>El vídeo «%1» está listo.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>El vídeo «%1» está listo, sin estas imágenes (no encontradas):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>La presentación no contiene diapositivas.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>Se desconoce el tamaño de pantalla de la presentación.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Se ha cancelado la exportación.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>Falta %1 en el programa.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>Falta index.html en el programa.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>La carpeta %1 ya contiene una página web (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Fin de la presentación</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Exportar como página web</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Exportar a:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>¡Introduzca el nombre de la nueva carpeta!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>No se ha podido escribir la página web.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>Se ha escrito la página web %1 sin estos archivos:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>Se ha escrito la página web. Abra %1 en un navegador.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>La carpeta %1 ya contiene una página web. ¿Desea reemplazarla?</translation>
    </message>
</context>
</TS>
