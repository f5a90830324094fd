<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Physiology:<byte value="xd"/>
</source>
        <translation>Physiologie:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tetanized Tensigraph graphs using Hill’s equation of muscle performance </source>
        <translation>Der tetanisierte Tensigraph zeichnet Diagramme nach Hills Gleichung der Muskelleistung </translation>
    </message>
    <message>
        <source>resp. two- or three-state cross-bridge kinetics models.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>bzw. nach Querbrückenkinetik-Modellen mit zwei oder drei Zuständen.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tensigraph is free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later).
Source code: %1</source>
        <extracomment>%1 is the address of the source code</extracomment>
        <translation>Tensigraph ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later), weitergeben und verändern.
Quellcode: %1</translation>
    </message>
</context>
<context>
    <name>Assignments</name>
    <message>
        <source>Two columns are named &quot;%1&quot;.</source>
        <translation>Zwei Spalten heißen „%1“.</translation>
    </message>
    <message>
        <source>The file is in %1; save it as UTF-8.</source>
        <translation>Die Datei ist in %1; speichern Sie sie als UTF-8.</translation>
    </message>
    <message>
        <source>Row %1: a quotation mark is left open.</source>
        <translation>Zeile %1: Ein Anführungszeichen bleibt offen.</translation>
    </message>
    <message>
        <source>The file is empty: it has no header row.</source>
        <translation>Die Datei ist leer: Sie hat keine Kopfzeile.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: %2</source>
        <translation>„%1“ wird nicht bewertet: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: the key lists no student &quot;%2&quot;.</source>
        <translation>„%1“ wird nicht bewertet: Der Schlüssel enthält keine Kennung „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: its mystery muscle is not the key&apos;s for &quot;%2&quot; (was it made with another secret?).</source>
        <translation>„%1“ wird nicht bewertet: Sein unbekannter Muskel ist nicht der des Schlüssels für „%2“ (mit einem anderen Geheimnis erstellt?).</translation>
    </message>
    <message>
        <source>The key has no column &quot;%1&quot;: its first row must name the columns id, Fmax, Vmax and K.</source>
        <translation>Der Schlüssel hat keine Spalte „%1“: Seine erste Zeile muss die Spalten id, Fmax, Vmax und K benennen.</translation>
    </message>
    <message>
        <source>The key lists no students.</source>
        <translation>Der Schlüssel enthält keine Studierenden.</translation>
    </message>
    <message>
        <source>The key lists more than %1 students.</source>
        <translation>Der Schlüssel enthält mehr als %1 Studierende.</translation>
    </message>
    <message>
        <source>Row %1 of the key has no id.</source>
        <translation>Zeile %1 des Schlüssels hat keine Kennung.</translation>
    </message>
    <message>
        <source>Row %1 of the key: the id &quot;%2&quot; is also the id of row %3.</source>
        <translation>Zeile %1 des Schlüssels: Die Kennung „%2“ ist auch die Kennung von Zeile %3.</translation>
    </message>
    <message>
        <source>Row %1 of the key: %2 is &quot;%3&quot;, not a number above 0.</source>
        <translation>Zeile %1 des Schlüssels: %2 ist „%3“, keine Zahl über 0.</translation>
    </message>
    <message>
        <source>Row %1 of the key: the seed &quot;%2&quot; is not a whole number from 0 to 2^53.</source>
        <translation>Zeile %1 des Schlüssels: Der Startwert „%2“ ist keine ganze Zahl von 0 bis 2^53.</translation>
    </message>
    <message>
        <source>Unable to read the key &quot;%1&quot;: %2</source>
        <translation>Der Schlüssel „%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The secret is empty: choose a phrase only you know.</source>
        <translation>Das Geheimnis ist leer: Wählen Sie einen Satz, den nur Sie kennen.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: %2.</source>
        <translation>Zeile %1 der Liste: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>Unable to make the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, a folder or another special file; it is not replaced. Remove it or choose another folder.</source>
        <translation>„%1“ ist eine Verknüpfung, ein Ordner oder eine andere besondere Datei und wird nicht ersetzt. Entfernen Sie sie oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The roster has no column &quot;id&quot;: its first row must name the columns, one of them id.</source>
        <translation>Die Liste hat keine Spalte „id“: Ihre erste Zeile muss die Spalten benennen, eine davon id.</translation>
    </message>
    <message>
        <source>The roster lists no students.</source>
        <translation>Die Liste enthält keine Studierenden.</translation>
    </message>
    <message>
        <source>The roster lists more than %1 students.</source>
        <translation>Die Liste enthält mehr als %1 Studierende.</translation>
    </message>
    <message>
        <source>Row %1 of the roster has no id.</source>
        <translation>Zeile %1 der Liste hat keine Kennung.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: the name &quot;%2&quot; holds a control character.</source>
        <translation>Zeile %1 der Liste: Der Name „%2“ enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: the id &quot;%2&quot; is also the id of row %3 (ids that differ only in case name one file on many systems).</source>
        <translation>Zeile %1 der Liste: Die Kennung „%2“ ist auch die Kennung von Zeile %3 (Kennungen, die sich nur in Groß- und Kleinschreibung unterscheiden, benennen auf vielen Systemen eine Datei).</translation>
    </message>
    <message>
        <source>Unable to read the roster &quot;%1&quot;: %2</source>
        <translation>Die Liste „%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the id is empty</source>
        <translation>die Kennung ist leer</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is not in UTF-8</source>
        <translation>die Kennung „%1“ ist nicht in UTF-8</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds a control or invisible character</source>
        <translation>die Kennung „%1“ enthält ein Steuer- oder unsichtbares Zeichen</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds a slash or a backslash, which would name a file in another folder</source>
        <translation>die Kennung „%1“ enthält einen Schrägstrich oder umgekehrten Schrägstrich, der eine Datei in einem anderen Ordner benennen würde</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds %2, which file names on Windows cannot hold</source>
        <translation>die Kennung „%1“ enthält %2, das Dateinamen unter Windows nicht enthalten dürfen</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; begins with a dot (&quot;.&quot; and &quot;..&quot; name folders, and a file whose name begins with a dot is hidden)</source>
        <translation>die Kennung „%1“ beginnt mit einem Punkt („.“ und „..“ benennen Ordner, und eine Datei, deren Name mit einem Punkt beginnt, ist verborgen)</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is a name that Windows keeps for a device</source>
        <translation>die Kennung „%1“ ist ein Name, den Windows für ein Gerät vorbehält</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is longer than %2 characters</source>
        <translation>die Kennung „%1“ ist länger als %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 models given; a graph holds one to five curves</source>
        <translation>%1 Modelle angegeben; ein Diagramm fasst eine bis fünf Kurven</translation>
    </message>
    <message>
        <source>--curve vp draws one model only, and %1 models are given; choose --curve v or --curve p for several curves</source>
        <translation>--curve vp zeichnet nur ein Modell, angegeben sind %1 Modelle; wählen Sie --curve v oder --curve p für mehrere Kurven</translation>
    </message>
    <message>
        <source>not enough memory to finish the command.</source>
        <translation>nicht genug Speicher, um den Befehl zu beenden.</translation>
    </message>
    <message>
        <source>Try &apos;tensigraph --help&apos; for more information.</source>
        <translation>„tensigraph --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is the data file &quot;%2&quot;; choose another output file</source>
        <translation>-o: „%1“ ist die Datendatei „%2“; wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>curve %1: %2</source>
        <translation>Kurve %1: %2</translation>
    </message>
    <message>
        <source>curve %1 (%2): parameter %3 is missing; %2 takes %4</source>
        <translation>Kurve %1 (%2): Parameter %3 fehlt; %2 erwartet %4</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; the models are %2</source>
        <translation>unbekanntes Modell „%1“; die Modelle sind %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; comes before any model; name the model first (%2)</source>
        <translation>„%1“ steht vor jedem Modell; nennen Sie zuerst das Modell (%2)</translation>
    </message>
    <message>
        <source>curve %1 (%2): unknown parameter &quot;%3&quot;; %2 takes %4</source>
        <translation>Kurve %1 (%2): unbekannter Parameter „%3“; %2 erwartet %4</translation>
    </message>
    <message>
        <source>curve %1 (%2): parameter %3 is given twice</source>
        <translation>Kurve %1 (%2): Parameter %3 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>curve %1 (%2): the value of %3 is longer than %4 characters</source>
        <translation>Kurve %1 (%2): der Wert von %3 ist länger als %4 Zeichen</translation>
    </message>
    <message>
        <source>The curve to draw: v (velocity), p (power) or vp (both, one model only). Default: vp.</source>
        <translation>Die zu zeichnende Kurve: v (Geschwindigkeit), p (Leistung) oder vp (beide, nur ein Modell). Vorgabe: vp.</translation>
    </message>
    <message>
        <source>The screen density to draw for, %1 to %2. Default: 96 (932 x 480 pixels); 120 gives 1165 x 600.</source>
        <translation>Die Bildschirmdichte, für die gezeichnet wird, %1 bis %2. Vorgabe: 96 (932 x 480 Pixel); 120 ergibt 1165 x 600.</translation>
    </message>
    <message>
        <source>With --fit: the separately measured isometric force; only a and b are fitted, and c = (Fmax + a) b.</source>
        <translation>Mit --fit: die getrennt gemessene isometrische Kraft; nur a und b werden angepasst, und c = (Fmax + a) b.</translation>
    </message>
    <message>
        <source>MODEL NAME=VALUE... [MODEL NAME=VALUE...]...</source>
        <translation>MODELL NAME=WERT... [MODELL NAME=WERT...]...</translation>
    </message>
    <message>
        <source>tensigraph %1
</source>
        <translation>tensigraph %1
</translation>
    </message>
    <message>
        <source>--curve: &quot;%1&quot; is not v, p or vp</source>
        <translation>--curve: „%1“ ist nicht v, p oder vp</translation>
    </message>
    <message>
        <source>--dpi: &quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>--dpi: „%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 ist %2-mal angegeben; geben Sie es einmal an</translation>
    </message>
    <message>
        <source>--fmax needs --fit DATA.csv: it fixes Fmax in the fit of measured data</source>
        <translation>--fmax braucht --fit DATA.csv: es legt Fmax bei der Anpassung an Messdaten fest</translation>
    </message>
    <message>
        <source>--fmax: &quot;%1&quot; is not a number</source>
        <translation>--fmax: „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>--fit draws the fitted curve alone: &quot;%1&quot; is not wanted</source>
        <translation>--fit zeichnet nur die angepasste Kurve: „%1“ ist hier fehl am Platz</translation>
    </message>
    <message>
        <source>no model given: add MODEL NAME=VALUE..., e.g. hill1 a=10 b=1 c=110</source>
        <translation>kein Modell angegeben: fügen Sie MODELL NAME=WERT... hinzu, z.&#xa0;B. hill1 a=10 b=1 c=110</translation>
    </message>
    <message>
        <source>Simulate afterloaded isotonic contractions of one model against these loads (commas between them, decimal points) and print one line per load: the load, the velocity, its standard error and the latent period in ms, separated by tabs, a dash (-) where a figure does not exist; with --output also write the chart of force and shortening (PNG, SVG, PDF) or every sample (CSV).</source>
        <translation>Simuliert nachbelastete isotonische Kontraktionen eines Modells gegen diese Lasten (Kommas dazwischen, Dezimalpunkte) und gibt je Last eine Zeile aus: die Last, die Geschwindigkeit, ihren Standardfehler und die Latenzzeit in ms, durch Tabulatoren getrennt, ein Strich (-), wo eine Größe nicht existiert; mit --output wird auch die Aufzeichnung von Kraft und Verkürzung (PNG, SVG, PDF) oder jede Abtastung (CSV) geschrieben.</translation>
    </message>
    <message>
        <source>With --isotonic: the seed of the noise, a whole number. Default: 1.</source>
        <translation>Mit --isotonic: der Startwert des Rauschens, eine ganze Zahl. Vorgabe: 1.</translation>
    </message>
    <message>
        <source>--noise and --seed need --isotonic L1,L2,...: they set the noise of the simulated experiment</source>
        <translation>--noise und --seed brauchen --isotonic L1,L2,...: sie legen das Rauschen des simulierten Versuchs fest</translation>
    </message>
    <message>
        <source>--isotonic and --fit cannot go together</source>
        <translation>--isotonic und --fit passen nicht zusammen</translation>
    </message>
    <message>
        <source>--isotonic: &quot;%1&quot; is not a load (a number of 0 or more)</source>
        <translation>--isotonic: „%1“ ist keine Last (eine Zahl von 0 oder mehr)</translation>
    </message>
    <message>
        <source>--isotonic: at most 100 loads</source>
        <translation>--isotonic: höchstens 100 Lasten</translation>
    </message>
    <message>
        <source>--noise: &quot;%1&quot; is not a number of 0 or more</source>
        <translation>--noise: „%1“ ist keine Zahl von 0 oder mehr</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number</source>
        <translation>--seed: „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Fit Hill&apos;s equation to the measured loads and velocities in a CSV file and print a, b, c, Fmax, Vmax, K and Pmax, each with its standard error and the ends of its 95 % confidence interval (a fixed Fmax with its value alone), then sd, R2 and n, one per line, with a dash (-) for a value that cannot be computed (the errors, intervals and sd when there are only as many points as unknowns); with --output also draw the fitted curve with the points.</source>
        <translation>Passt die Hill-Gleichung an die gemessenen Lasten und Geschwindigkeiten einer CSV-Datei an und gibt a, b, c, Fmax, Vmax, K und Pmax aus, jeweils mit Standardfehler und den Grenzen des 95-%-Konfidenzintervalls (ein festgelegtes Fmax nur mit seinem Wert), dann sd, R2 und n, einen Wert je Zeile, mit einem Strich (-) für einen Wert, der sich nicht berechnen lässt (die Fehler, Intervalle und sd, wenn es nur so viele Punkte wie Unbekannte gibt); mit --output wird auch die angepasste Kurve mit den Punkten gezeichnet.</translation>
    </message>
    <message>
        <source>With --fit: equal (every velocity measured with the same error, the default) or relative (errors proportional to the velocity: weights 1/V^2).</source>
        <translation>Mit --fit: equal (jede Geschwindigkeit mit demselben Fehler gemessen, die Vorgabe) oder relative (Fehler proportional zur Geschwindigkeit: Gewichte 1/V^2).</translation>
    </message>
    <message>
        <source>--weights needs --fit DATA.csv: it weighs the points of the fit of measured data</source>
        <translation>--weights braucht --fit DATA.csv: es gewichtet die Punkte bei der Anpassung an Messdaten</translation>
    </message>
    <message>
        <source>--weights: &quot;%1&quot; is not equal or relative</source>
        <translation>--weights: „%1“ ist weder equal noch relative</translation>
    </message>
    <message>
        <source>With --isotonic: the standard deviation of the noise on the recorded length, in micrometres (a fraction of the muscle length for hill2, the kinetics models and huxley). Default: 0.</source>
        <translation>Mit --isotonic: die Standardabweichung des Rauschens der aufgezeichneten Länge, in Mikrometern (ein Bruchteil der Muskellänge bei hill2, den Kinetikmodellen und huxley). Vorgabe: 0.</translation>
    </message>
    <message>
        <source>hill1, hill2, kinetics1, kinetics2 or huxley (any case); one to five models, each followed by its parameters by their names in the window, with a decimal point: a=, b=, c= (hill1); K= (hill2); fApp=, k= (kinetics1); c12=, c23=, k= (kinetics2); f1=, g1=, g2= in 1/s and h= in nm (huxley).</source>
        <translation>hill1, hill2, kinetics1, kinetics2 oder huxley (Groß- oder Kleinschreibung); ein bis fünf Modelle, jedes gefolgt von seinen Parametern mit ihren Namen im Fenster, mit Dezimalpunkt: a=, b=, c= (hill1); K= (hill2); fApp=, k= (kinetics1); c12=, c23=, k= (kinetics2); f1=, g1=, g2= in 1/s und h= in nm (huxley).</translation>
    </message>
    <message>
        <source>Draws force-velocity and power curves of a tetanized muscle into a PNG, SVG or PDF file, writes their points to a CSV file, or plays them into a WAV file. Without options the window opens.</source>
        <translation>Zeichnet Kraft-Geschwindigkeits- und Leistungskurven eines tetanisierten Muskels in eine PNG-, SVG- oder PDF-Datei, schreibt ihre Punkte in eine CSV-Datei oder spielt sie in eine WAV-Datei. Ohne Optionen öffnet sich das Fenster.</translation>
    </message>
    <message>
        <source>The file to write; its extension (.png, .svg, .pdf, .csv or .wav) chooses the format. A .wav file holds the curves as sound: each sweeps its loads from 0 to Fmax, the pitch rising from 220 Hz at 0 to 880 Hz at the top of the value axis, with a click at maximum power.</source>
        <translation>Die zu schreibende Datei; ihre Endung (.png, .svg, .pdf, .csv oder .wav) bestimmt das Format. Eine .wav-Datei enthält die Kurven als Klang: Jede durchläuft ihre Lasten von 0 bis Fmax, die Tonhöhe steigt von 220 Hz bei 0 bis 880 Hz an der Spitze der Wertachse, mit einem Klicken bei maximaler Leistung.</translation>
    </message>
    <message>
        <source>With --output FILE.wav: how long each curve sounds, %1 to %2 seconds. Default: %3.</source>
        <translation>Mit --output FILE.wav: wie lange jede Kurve klingt, %1 bis %2 Sekunden. Vorgabe: %3.</translation>
    </message>
    <message>
        <source>--output FILE is missing: name the file to write (.png, .svg, .pdf, .csv or .wav)</source>
        <translation>--output FILE fehlt: nennen Sie die zu schreibende Datei (.png, .svg, .pdf, .csv oder .wav)</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg, .pdf, .csv or .wav</source>
        <translation>--output: „%1“ endet nicht auf .png, .svg, .pdf, .csv oder .wav</translation>
    </message>
    <message>
        <source>--isotonic writes no sound: its --output is a picture or a CSV file</source>
        <translation>--isotonic schreibt keinen Klang: sein --output ist ein Bild oder eine CSV-Datei</translation>
    </message>
    <message>
        <source>--seconds needs --output FILE.wav: it sets how long each curve sounds</source>
        <translation>--seconds braucht --output FILE.wav: es legt fest, wie lange jede Kurve klingt</translation>
    </message>
    <message>
        <source>--seconds: &quot;%1&quot; is not a number from %2 to %3</source>
        <translation>--seconds: „%1“ ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is the session file &quot;%2&quot;; choose another output file</source>
        <translation>-o: „%1“ ist die Sitzungsdatei „%2“; wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>--assign: the name of the roster is empty; name a CSV file with an id column</source>
        <translation>--assign: der Name der Klassenliste ist leer; nennen Sie eine CSV-Datei mit einer Spalte id</translation>
    </message>
    <message>
        <source>--grade: the name of the key is empty; name the key.csv the assignments were made with</source>
        <translation>--grade: der Name des Schlüssels ist leer; nennen Sie die key.csv, mit der die Aufgaben erstellt wurden</translation>
    </message>
    <message>
        <source>--fit: the name of the data file is empty; name a CSV file of loads and velocities</source>
        <translation>--fit: der Name der Datendatei ist leer; nennen Sie eine CSV-Datei mit Lasten und Geschwindigkeiten</translation>
    </message>
    <message>
        <source>--noise: %1 is out of range: at most 1, the muscle length</source>
        <translation>--noise: %1 liegt außerhalb des Bereichs: höchstens 1, die Muskellänge</translation>
    </message>
    <message>
        <source>--noise: %1 is out of range: at most %2 micrometres, the muscle length</source>
        <translation>--noise: %1 liegt außerhalb des Bereichs: höchstens %2 Mikrometer, die Muskellänge</translation>
    </message>
    <message>
        <source>curve %1 (%2)</source>
        <translation>Kurve %1 (%2)</translation>
    </message>
    <message>
        <source>warning: %1 reaches beyond the axes of the first curve and is cut at the frame; --fit-axes draws on axes that hold every curve</source>
        <translation>Warnung: %1 reicht über die Achsen der ersten Kurve hinaus und wird am Rahmen abgeschnitten; --fit-axes zeichnet auf Achsen, die alle Kurven fassen</translation>
    </message>
    <message>
        <source>Scale the axes to hold every curve. Without it the first curve fixes the axes and a later curve that reaches beyond them is cut at the frame, with a warning naming it.</source>
        <translation>Die Achsen so skalieren, dass sie alle Kurven fassen. Ohne diese Option legt die erste Kurve die Achsen fest, und eine spätere Kurve, die darüber hinausreicht, wird am Rahmen abgeschnitten, mit einer Warnung, die sie nennt.</translation>
    </message>
    <message>
        <source>--fit-axes scales the axes of curves; the chart of --isotonic has its own</source>
        <translation>--fit-axes skaliert die Achsen von Kurven; das Diagramm von --isotonic hat eigene</translation>
    </message>
    <message>
        <source>Simulate isometric tetani of one model at these sarcomere lengths in micrometres (commas between them, decimal points, 1.27 to 3.65) and print one line per length: the length and the active, passive and total force as fractions of the isometric force on the plateau, separated by tabs.</source>
        <translation>Isometrische Tetani eines Modells bei diesen Sarkomerlängen in Mikrometern simulieren (Kommas dazwischen, Dezimalpunkte, 1.27 bis 3.65) und eine Zeile je Länge ausgeben: die Länge und die aktive, passive und gesamte Kraft als Anteile der isometrischen Kraft auf dem Plateau, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>With --isotonic: the sarcomere length at rest in micrometres, 1.27 to 3.65. Default: 2.2.</source>
        <translation>Mit --isotonic: die Sarkomerlänge in Ruhe in Mikrometern, 1.27 bis 3.65. Vorgabe: 2.2.</translation>
    </message>
    <message>
        <source>Simulate isometric contractions of one model stimulated at these frequencies in Hz (commas between them, decimal points, above 0 and at most 1000; 1 Hz and below is a single pulse, a twitch) for 1 s, and print one line per frequency: the frequency and the peak force as a fraction of the tetanic force, separated by tabs.</source>
        <translation>Isometrische Kontraktionen eines Modells simulieren, 1 s lang mit diesen Frequenzen in Hz gereizt (Kommas dazwischen, Dezimalpunkte, über 0 und höchstens 1000; 1 Hz und weniger ist ein Einzelreiz, eine Zuckung), und eine Zeile je Frequenz ausgeben: die Frequenz und die Spitzenkraft als Anteil der tetanischen Kraft, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>--start-length needs --isotonic L1,L2,...: it sets where the contractions begin</source>
        <translation>--start-length braucht --isotonic L1,L2,...: es legt fest, wo die Kontraktionen beginnen</translation>
    </message>
    <message>
        <source>--start-length: &quot;%1&quot; is not a sarcomere length (a number of micrometres above 1.27 and below 3.65)</source>
        <translation>--start-length: „%1“ ist keine Sarkomerlänge (eine Zahl von Mikrometern über 1.27 und unter 3.65)</translation>
    </message>
    <message>
        <source>--isotonic, --length-tension, --stimulate and --fit cannot go together; give one</source>
        <translation>--isotonic, --length-tension, --stimulate und --fit gehen nicht zusammen; eines angeben</translation>
    </message>
    <message>
        <source>--length-tension: &quot;%1&quot; is not a length (a positive number of micrometres)</source>
        <translation>--length-tension: „%1“ ist keine Länge (eine positive Zahl von Mikrometern)</translation>
    </message>
    <message>
        <source>--length-tension: %1 µm lies outside the sarcomere lengths the muscle has, 1.27 to 3.65 µm</source>
        <translation>--length-tension: %1 µm liegt außerhalb der Sarkomerlängen des Muskels, 1.27 bis 3.65 µm</translation>
    </message>
    <message>
        <source>--length-tension: at most 100 lengths</source>
        <translation>--length-tension: höchstens 100 Längen</translation>
    </message>
    <message>
        <source>--stimulate: &quot;%1&quot; is not a frequency (a number of Hz above 0 and at most 1000)</source>
        <translation>--stimulate: „%1“ ist keine Frequenz (eine Zahl von Hz über 0 und höchstens 1000)</translation>
    </message>
    <message>
        <source>--stimulate: at most 100 frequencies</source>
        <translation>--stimulate: höchstens 100 Frequenzen</translation>
    </message>
    <message>
        <source>--output does not go with %1: it prints its figures</source>
        <translation>--output geht nicht mit %1: es gibt seine Zahlen aus</translation>
    </message>
    <message>
        <source>%1 takes one model, not %2</source>
        <translation>%1 nimmt ein Modell, nicht %2</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; is in the folder under a name that would be written; choose another folder</source>
        <translation>--output: „%1“ liegt im Ordner unter einem Namen, der geschrieben würde; wählen Sie einen anderen Ordner</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is &quot;%2&quot;, which is read for grading; choose another output file</source>
        <translation>-o: „%1“ ist „%2“, das zum Bewerten gelesen wird; wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>--assign needs --secret WORD: a phrase only you know, which draws the muscles</source>
        <translation>--assign braucht --secret WORT: einen Satz, den nur Sie kennen und aus dem die Muskeln gezogen werden</translation>
    </message>
    <message>
        <source>--assign needs --output DIR: the folder for the students&apos; files and the key</source>
        <translation>--assign braucht --output ORDNER: den Ordner für die Dateien der Studierenden und den Schlüssel</translation>
    </message>
    <message>
        <source>--assign takes one lesson session at most: &quot;%1&quot; is not wanted</source>
        <translation>--assign nimmt höchstens eine Lektionssitzung: „%1“ ist zu viel</translation>
    </message>
    <message>
        <source>--grade needs the students&apos; files: add them after the options</source>
        <translation>--grade braucht die Dateien der Studierenden: Fügen Sie sie nach den Optionen an</translation>
    </message>
    <message>
        <source>--tolerance: &quot;%1&quot; is not a number from 0 to %2</source>
        <translation>--tolerance: „%1“ ist keine Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>Make a class&apos;s assignments: for each student of the roster (a CSV file whose first row names the columns: id, and optionally name) a session named from the id with a mystery muscle of its own, and key.csv with each student&apos;s muscle (id, name, seed, a, b, c, Fmax, Vmax, K), all in the folder given with --output. A session file given after the options is the lesson: its notes and experiment settings go to every student.</source>
        <translation>Erstellt die Aufgaben eines Kurses: für alle Studierenden der Liste (einer CSV-Datei, deren erste Zeile die Spalten benennt: id und wahlweise name) eine nach der Kennung benannte Sitzung mit einem eigenen unbekannten Muskel sowie key.csv mit dem Muskel jeder Kennung (id, name, seed, a, b, c, Fmax, Vmax, K), alles in dem mit --output angegebenen Ordner. Eine nach den Optionen angegebene Sitzungsdatei ist die Lektion: Ihre Notizen und Experiment-Einstellungen erhalten alle Studierenden.</translation>
    </message>
    <message>
        <source>With --assign: the phrase each student&apos;s mystery muscle is drawn from, together with the student&apos;s id. The same roster and secret make the same files again. Other users of this computer may see it in the list of running programs.</source>
        <translation>Mit --assign: der Satz, aus dem zusammen mit der Kennung der unbekannte Muskel jeder und jedes Studierenden gezogen wird. Dieselbe Liste und dasselbe Geheimnis ergeben dieselben Dateien. Andere Benutzer dieses Rechners können es in der Liste der laufenden Programme sehen.</translation>
    </message>
    <message>
        <source>Grade the students&apos; assignment files given after the options against the key: a CSV line per file with the student, the answer and the true value of Fmax, Vmax and K, and the result (pass, fail or no answer), on standard output or into the file given with --output.</source>
        <translation>Bewertet die nach den Optionen angegebenen Aufgabendateien der Studierenden anhand des Schlüssels: eine CSV-Zeile je Datei mit der Kennung, der Antwort und dem wahren Wert von Fmax, Vmax und K und dem Ergebnis (pass, fail oder no answer), auf der Standardausgabe oder in der mit --output angegebenen Datei.</translation>
    </message>
    <message>
        <source>With --grade: how far each answer may lie from the true value, in percent of it. Default: 5.</source>
        <translation>Mit --grade: wie weit jede Antwort vom wahren Wert abweichen darf, in Prozent davon. Vorgabe: 5.</translation>
    </message>
    <message>
        <source>--secret needs --assign ROSTER.csv: it draws the students&apos; mystery muscles</source>
        <translation>--secret braucht --assign LISTE.csv: Es zieht die unbekannten Muskeln der Studierenden</translation>
    </message>
    <message>
        <source>--tolerance needs --grade KEY.csv: it sets how far an answer may lie from the truth</source>
        <translation>--tolerance braucht --grade SCHLÜSSEL.csv: Sie legt fest, wie weit eine Antwort vom wahren Wert abweichen darf</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot go together</source>
        <translation>--%1 und --%2 lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>What the legend line of each curve of a multiple-curve graph names: k (its K, the default) or params (its model and parameters, which tell apart curves of the same K). A session&apos;s graph has the session&apos;s legend unless it is given.</source>
        <translation>Was die Legendenzeile jeder Kurve eines Diagramms mit mehreren Kurven nennt: k (ihr K, die Voreinstellung) oder params (ihr Modell und ihre Parameter, womit sich Kurven mit demselben K unterscheiden lassen). Das Diagramm einer Sitzung hat die Legende der Sitzung, wenn die Option nicht angegeben ist.</translation>
    </message>
    <message>
        <source>--legend names the curves of a graph; the chart of --isotonic has its own</source>
        <translation>--legend benennt die Kurven eines Diagramms; das Diagramm von --isotonic hat eine eigene Beschriftung</translation>
    </message>
    <message>
        <source>--legend: &quot;%1&quot; is not k or params</source>
        <translation>--legend: „%1“ ist nicht k oder params</translation>
    </message>
</context>
<context>
    <name>Compute</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Floating point underflow</source>
        <translation>Gleitkommaunterlauf</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>CrossBridge</name>
    <message>
        <source>f, g [s⁻¹]</source>
        <translation>f, g [s⁻¹]</translation>
    </message>
    <message>
        <source>n(x), attached</source>
        <translation>n(x), gebunden</translation>
    </message>
    <message>
        <source>n(x), isometric</source>
        <translation>n(x), isometrisch</translation>
    </message>
    <message>
        <source>f(x), attachment</source>
        <translation>f(x), Bindung</translation>
    </message>
    <message>
        <source>g(x), detachment</source>
        <translation>g(x), Ablösung</translation>
    </message>
    <message>
        <source>of largest</source>
        <translation>vom Größtwert</translation>
    </message>
    <message>
        <source>E′, energy rate (isometric = 1)</source>
        <translation>E′, Energieumsatz (isometrisch = 1)</translation>
    </message>
    <message>
        <source>work rate</source>
        <translation>Arbeitsleistung</translation>
    </message>
    <message>
        <source>efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>At F′ = %1: V′ = %2 (%3 µm/s), E′ = %4; work rate %5 and efficiency %6 of their largest</source>
        <translation>Bei F′ = %1: V′ = %2 (%3 µm/s), E′ = %4; Arbeitsleistung %5 und Wirkungsgrad %6 ihres Größtwerts</translation>
    </message>
    <message>
        <source>Attached bridges against the distance x from their sites</source>
        <translation>Gebundene Brücken über dem Abstand x von ihrer Bindungsstelle</translation>
    </message>
    <message>
        <source>Energy use, work and efficiency against the load</source>
        <translation>Energieumsatz, Arbeit und Wirkungsgrad über der Last</translation>
    </message>
    <message>
        <source>Tensigraph cross-bridge view</source>
        <translation>Tensigraph-Querbrückenansicht</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>Datei „%1“ lässt sich nicht schreiben: der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>%1: %2; Vmax = %3 µm/s</source>
        <translation>%1: %2; Vmax = %3 µm/s</translation>
    </message>
</context>
<context>
    <name>CsvHeader</name>
    <message>
        <source>curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>parameter %1 text</source>
        <translation>Parameter %1 Text</translation>
    </message>
    <message>
        <source>parameter %1 value</source>
        <translation>Parameter %1 Wert</translation>
    </message>
    <message>
        <source>F at Pmax</source>
        <translation>F bei Pmax</translation>
    </message>
    <message>
        <source>V at Pmax</source>
        <translation>V bei Pmax</translation>
    </message>
    <message>
        <source>F unit</source>
        <translation>Einheit F</translation>
    </message>
    <message>
        <source>V unit</source>
        <translation>Einheit V</translation>
    </message>
    <message>
        <source>P unit</source>
        <translation>Einheit P</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
</context>
<context>
    <name>CurveWalk</name>
    <message>
        <source>The graph has no curves</source>
        <extracomment>Read out when the walk along the curves finds no curve</extracomment>
        <translation>Das Diagramm hat keine Kurven</translation>
    </message>
    <message>
        <source>%1, maximum power</source>
        <extracomment>Read out at the load of maximum power; %1 is the values there, &quot;V = 2.32 cm/s, P = 53.67 cm·g/s&quot;</extracomment>
        <translation>%1, maximale Leistung</translation>
    </message>
    <message>
        <source>%1, beyond the curves</source>
        <extracomment>Read out at a load beyond the end of every curve; %1 is the load, &quot;F = 105.00 g&quot;</extracomment>
        <translation>%1, jenseits der Kurven</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Es ist nicht genug Speicher frei, um diesen Befehl zu beenden.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>This muscle cannot be simulated: its Fmax, Vmax or the slope of its curve at Fmax lies outside the range of numbers!</source>
        <translation>Dieser Muskel lässt sich nicht simulieren: sein Fmax, Vmax oder die Steigung seiner Kurve bei Fmax liegt außerhalb des Zahlenbereichs!</translation>
    </message>
    <message>
        <source>The simulation of this muscle needs more than %1 steps: its parameters lie too far apart!</source>
        <translation>Die Simulation dieses Muskels braucht mehr als %1 Schritte: seine Parameter liegen zu weit auseinander!</translation>
    </message>
    <message>
        <source>Enter a load!</source>
        <translation>Geben Sie eine Last ein!</translation>
    </message>
    <message>
        <source>The load must not be negative!</source>
        <translation>Die Last darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>A series holds at most %1 loads!</source>
        <translation>Eine Serie fasst höchstens %1 Lasten!</translation>
    </message>
    <message>
        <source>stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>Tensigraph experiment</source>
        <translation>Tensigraph-Experiment</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg, .pdf or .csv</source>
        <translation>Datei „%1“ lässt sich nicht schreiben: der Name muss auf .png, .svg, .pdf oder .csv enden</translation>
    </message>
    <message>
        <source>F = %1: not lifted</source>
        <translation>F = %1: nicht gehoben</translation>
    </message>
    <message>
        <source> (before full activation)</source>
        <translation> (vor voller Aktivierung)</translation>
    </message>
    <message>
        <source>F = %1: latent period %2 ms, V = %3, shortening %4</source>
        <translation>F = %1: Latenzzeit %2 ms, V = %3, Verkürzung %4</translation>
    </message>
    <message>
        <source>The muscle length must be greater than 0</source>
        <translation>Die Muskellänge muss größer als 0 sein</translation>
    </message>
    <message>
        <source>The stretch of the series elastic element must lie above 0 and at most 100 % of the muscle length</source>
        <translation>Die Dehnung der Serienelastizität muss über 0 und höchstens bei 100 % der Muskellänge liegen</translation>
    </message>
    <message>
        <source>The maximum shortening must lie above 0 and at most 100 % of the muscle length</source>
        <translation>Die maximale Verkürzung muss über 0 und höchstens bei 100 % der Muskellänge liegen</translation>
    </message>
    <message>
        <source>The time constants must be greater than 0</source>
        <translation>Die Zeitkonstanten müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>The stimulus and the recording after it must last more than 0 and at most 60 s in all</source>
        <translation>Reiz und anschließende Aufzeichnung müssen zusammen länger als 0 und höchstens 60 s dauern</translation>
    </message>
    <message>
        <source>The sampling interval must be greater than 0 and give at most 200,000 samples</source>
        <translation>Das Abtastintervall muss größer als 0 sein und darf höchstens 200.000 Abtastwerte ergeben</translation>
    </message>
    <message>
        <source>The noise must not be negative and the scatter at most 50 %</source>
        <translation>Das Rauschen darf nicht negativ sein und die Streuung höchstens 50 % betragen</translation>
    </message>
    <message>
        <source>The muscle length must be at least 0.01 cm</source>
        <translation>Die Muskellänge muss mindestens 0,01 cm betragen</translation>
    </message>
    <message>
        <source>The stretch of the series elastic element must be at least 0.1 % of the muscle length</source>
        <translation>Die Dehnung der Serienelastizität muss mindestens 0,1 % der Muskellänge betragen</translation>
    </message>
    <message>
        <source>The solver could not simulate this contraction with these settings; settings nearer the defaults should work!</source>
        <translation>Der Löser konnte diese Kontraktion mit diesen Einstellungen nicht simulieren; Einstellungen näher an den Vorgaben sollten gehen!</translation>
    </message>
    <message>
        <source>An experiment holds at most %L1 contractions; clear the chart first</source>
        <translation>Ein Experiment fasst höchstens %L1 Kontraktionen; leeren Sie zuerst die Aufzeichnung</translation>
    </message>
    <message>
        <source>An experiment holds at most %L1 samples in all, and %L2 contractions of %L3 samples hold more; clear the chart, or record for a shorter time or at a longer sampling interval</source>
        <translation>Ein Experiment fasst insgesamt höchstens %L1 Abtastwerte, und %L2 Kontraktionen zu je %L3 Abtastwerten sind mehr; leeren Sie die Aufzeichnung, oder zeichnen Sie kürzer oder mit einem längeren Abtastintervall auf</translation>
    </message>
    <message>
        <source>The starting sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>Die Anfangslänge der Sarkomere muss zwischen 1,27 und 3,65 µm liegen</translation>
    </message>
    <message>
        <source>The decay time constant must be longer than the rise time constant</source>
        <translation>Die Abfallzeitkonstante muss länger sein als die Anstiegszeitkonstante</translation>
    </message>
    <message>
        <source>The delay must lie between 0 and 1000 ms</source>
        <translation>Die Verzögerung muss zwischen 0 und 1000 ms liegen</translation>
    </message>
    <message>
        <source>The stimulus frequency must lie above 0 and at most 1000 Hz</source>
        <translation>Die Reizfrequenz muss über 0 und höchstens 1000 Hz betragen</translation>
    </message>
    <message>
        <source>l = %1 µm: active %2, passive %3, total %4</source>
        <translation>l = %1 µm: aktiv %2, passiv %3, gesamt %4</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>passive</source>
        <translation>passiv</translation>
    </message>
    <message>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>Z lines</source>
        <translation>Z-Linien</translation>
    </message>
    <message>
        <source>full overlap</source>
        <translation>volle Überlappung</translation>
    </message>
    <message>
        <source>no overlap</source>
        <translation>keine Überlappung</translation>
    </message>
    <message>
        <source>peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>twitch</source>
        <translation>Zuckung</translation>
    </message>
    <message>
        <source>%1: peak %2 of the tetanic force</source>
        <translation>%1: Spitze %2 der tetanischen Kraft</translation>
    </message>
    <message>
        <source>Twitch-to-tetanus ratio: %1</source>
        <translation>Verhältnis Zuckung zu Tetanus: %1</translation>
    </message>
    <message>
        <source>Fused from %1 Hz on</source>
        <translation>Verschmolzen ab %1 Hz</translation>
    </message>
    <message>
        <source>No frequency of the series gives a fused tetanus</source>
        <translation>Keine Frequenz der Reihe ergibt einen verschmolzenen Tetanus</translation>
    </message>
    <message>
        <source>This session is an assignment: its mystery muscle stays as it is, hidden, until it is graded</source>
        <translation>Diese Sitzung ist eine Aufgabe: Ihr unbekannter Muskel bleibt, wie er ist, und verborgen, bis sie bewertet ist</translation>
    </message>
    <message>
        <source>A series holds at most %1 lengths or frequencies</source>
        <translation>Eine Serie fasst höchstens %1 Längen oder Frequenzen</translation>
    </message>
    <message>
        <source>A sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>Eine Sarkomerlänge muss zwischen 1,27 und 3,65 µm liegen</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Tensigraph graph</source>
        <translation>Tensigraph-Diagramm</translation>
    </message>
    <message>
        <source>Unable to make the PNG image: %1</source>
        <translation>Das PNG-Bild lässt sich nicht erstellen: %1</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>Datei „%1“ lässt sich nicht schreiben: der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Is a named pipe (FIFO), not an ordinary file</source>
        <translation>Ist eine benannte Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a device, not an ordinary file</source>
        <translation>Ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a folder, not an ordinary file</source>
        <translation>Ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a socket, not an ordinary file</source>
        <translation>Ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is not an ordinary file</source>
        <translation>Ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>File too large (more than %1)</source>
        <translation>Datei zu groß (mehr als %1)</translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ lässt sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Unable to %1 file &quot;%2&quot;: %3</source>
        <translation>Datei „%2“: %1 nicht möglich: %3</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the file takes no more bytes</source>
        <translation>die Datei nimmt keine weiteren Bytes auf</translation>
    </message>
    <message>
        <source>/proc/self/fd/%1/%2</source>
        <translation>/proc/self/fd/%1/%2</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>FitAxes</name>
    <message>
        <source>&amp;Fit axes to all curves</source>
        <translation>Achsen an alle Kurven &amp;anpassen</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>A curve reaches beyond the axes of the first curve; the part beyond them is not shown.</source>
        <translation>Eine Kurve reicht über die Achsen der ersten Kurve hinaus; der Teil jenseits davon wird nicht gezeigt.</translation>
    </message>
    <message>
        <source>Curves beyond the axes</source>
        <translation>Kurven jenseits der Achsen</translation>
    </message>
    <message>
        <source>Fit axes to all curves</source>
        <translation>Achsen an alle Kurven anpassen</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>  ← maximum power</source>
        <translation>  ← maximale Leistung</translation>
    </message>
</context>
<context>
    <name>Heading</name>
    <message>
        <source>Physiology: Tetanized Tensigraph.</source>
        <translation>Physiologie: Tetanisierter Tensigraph.</translation>
    </message>
</context>
<context>
    <name>LegendSetting</name>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>&amp;K values</source>
        <translation>&amp;K-Werte</translation>
    </message>
    <message>
        <source>Each curve of a multiple curves graph is named by its K</source>
        <translation>Jede Kurve eines Diagramms mit mehreren Kurven wird mit ihrem K benannt</translation>
    </message>
    <message>
        <source>&amp;Model and parameters</source>
        <translation>&amp;Modell und Parameter</translation>
    </message>
    <message>
        <source>Each curve of a multiple curves graph is named by its model and parameters</source>
        <translation>Jede Kurve eines Diagramms mit mehreren Kurven wird mit ihrem Modell und ihren Parametern benannt</translation>
    </message>
</context>
<context>
    <name>MeasuredData</name>
    <message>
        <source>Line %1 is not a load and a velocity: &quot;%2&quot;</source>
        <translation>Zeile %1 ist keine Last mit Geschwindigkeit: „%2“</translation>
    </message>
    <message>
        <source>. The file is not in UTF-8; save it as UTF-8</source>
        <translation>. Die Datei ist nicht in UTF-8; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>There are no loads and velocities to read.</source>
        <translation>Es gibt keine Lasten und Geschwindigkeiten zu lesen.</translation>
    </message>
    <message>
        <source>The file is in %1; save it as UTF-8.</source>
        <translation>Die Datei ist in %1; speichern Sie sie als UTF-8.</translation>
    </message>
    <message>
        <source>Unable to import file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ lässt sich nicht importieren: %2</translation>
    </message>
    <message>
        <source>The isometric force Fmax must be greater than 0.</source>
        <translation>Die isometrische Kraft Fmax muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Point %1 is not a finite number.</source>
        <translation>Punkt %1 ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>Point %1 has a negative load: loads cannot be negative.</source>
        <translation>Punkt %1 hat eine negative Last: Lasten können nicht negativ sein.</translation>
    </message>
    <message>
        <source>All loads are equal: the fit needs at least two different loads.</source>
        <translation>Alle Lasten sind gleich: die Anpassung braucht mindestens zwei verschiedene Lasten.</translation>
    </message>
    <message>
        <source>the isometric force Fmax must be greater than 0.</source>
        <translation>die isometrische Kraft Fmax muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>There are more than 100,000 loads and velocities; at most 100,000 points can be read or fitted.</source>
        <translation>Es sind mehr als 100&#xa0;000 Lasten und Geschwindigkeiten; höchstens 100&#xa0;000 Punkte lassen sich lesen oder anpassen.</translation>
    </message>
    <message>
        <source>Row %1 has no velocity: fill it in or delete the row.</source>
        <translation>Zeile %1 hat keine Geschwindigkeit: tragen Sie sie ein oder löschen Sie die Zeile.</translation>
    </message>
    <message>
        <source>Row %1 has no load: fill it in or delete the row.</source>
        <translation>Zeile %1 hat keine Last: tragen Sie sie ein oder löschen Sie die Zeile.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: the fit does not converge to a curve with a &gt; 0, b &gt; 0 and c &gt; a·b.</source>
        <translation>Keine Hill-Kurve passt zu diesen Punkten: die Anpassung konvergiert nicht gegen eine Kurve mit a &gt; 0, b &gt; 0 und c &gt; a·b.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation needs at least %1 points, one for each unknown (%2); there is 1.</source>
        <translation>Die Anpassung der Hill-Gleichung braucht mindestens %1 Punkte, einen je Unbekannte (%2); es gibt 1.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation needs at least %1 points, one for each unknown (%2); there are %3.</source>
        <translation>Die Anpassung der Hill-Gleichung braucht mindestens %1 Punkte, einen je Unbekannte (%2); es gibt %3.</translation>
    </message>
    <message>
        <source>Point %1 has a velocity of %2: relative errors (weights 1/V²) need every velocity above 0. Fit with equal weights, or leave the point out.</source>
        <translation>Punkt %1 hat eine Geschwindigkeit von %2: relative Fehler (Gewichte 1/V²) verlangen, dass jede Geschwindigkeit über 0 liegt. Passen Sie mit gleichen Gewichten an oder lassen Sie den Punkt weg.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: no velocity is above 0, and Hill&apos;s curve needs shortening velocities. Check that the second column holds the velocities.</source>
        <translation>Keine Hill-Kurve passt zu diesen Punkten: keine Geschwindigkeit liegt über 0, und die Hill-Kurve braucht Verkürzungsgeschwindigkeiten. Prüfen Sie, ob die zweite Spalte die Geschwindigkeiten enthält.</translation>
    </message>
    <message>
        <source>Point %1 has a velocity of %2, below -%3 % of the largest velocity (%4): a small negative velocity near Fmax is taken as measurement error, but this one is a lengthening muscle, outside Hill&apos;s equation for shortening. Leave the point out, or check its sign.</source>
        <translation>Punkt %1 hat eine Geschwindigkeit von %2, unter -%3 % der größten Geschwindigkeit (%4): eine kleine negative Geschwindigkeit nahe Fmax gilt als Messfehler, dies aber ist ein sich verlängernder Muskel, außerhalb der Hill-Gleichung für die Verkürzung. Lassen Sie den Punkt weg oder prüfen Sie sein Vorzeichen.</translation>
    </message>
    <message>
        <source>Point %1 has a load of %2 %3, above the fixed Fmax of %4 %3: no muscle shortens under a load above its isometric force. Fix Fmax at the isometric force measured on the same muscle, or leave it free.</source>
        <translation>Punkt %1 hat eine Last von %2 %3, über dem festgelegten Fmax von %4 %3: kein Muskel verkürzt sich unter einer Last über seiner isometrischen Kraft. Legen Sie Fmax auf die am selben Muskel gemessene isometrische Kraft fest oder lassen Sie es frei.</translation>
    </message>
    <message>
        <source>There are only two different loads: the three unknowns a, b and c need at least three. Measure at a third load, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>Es gibt nur zwei verschiedene Lasten: die drei Unbekannten a, b und c brauchen mindestens drei. Messen Sie bei einer dritten Last oder legen Sie Fmax auf die am selben Muskel gemessene isometrische Kraft fest.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: the velocities do not fall as the load rises, while Hill&apos;s curve falls from Vmax at no load to 0 at Fmax. Check that the first column holds the loads and the second the velocities.</source>
        <translation>Keine Hill-Kurve passt zu diesen Punkten: die Geschwindigkeiten fallen nicht mit steigender Last, während die Hill-Kurve von Vmax ohne Last auf 0 bei Fmax fällt. Prüfen Sie, ob die erste Spalte die Lasten und die zweite die Geschwindigkeiten enthält.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they lie on a straight line or bend the wrong way, without the hollow bend of Hill&apos;s curve. Measure more loads over the whole range.</source>
        <translation>Keine Hill-Kurve passt zu diesen Punkten: sie liegen auf einer Geraden oder sind falsch gekrümmt, ohne die hohle Krümmung der Hill-Kurve. Messen Sie mehr Lasten über den ganzen Bereich.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they lie on a straight line or bend the wrong way, without the hollow bend of Hill&apos;s curve, so a, b and c cannot be told apart. Measure more loads over the whole range, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>Keine Hill-Kurve passt zu diesen Punkten: sie liegen auf einer Geraden oder sind falsch gekrümmt, ohne die hohle Krümmung der Hill-Kurve, sodass sich a, b und c nicht trennen lassen. Messen Sie mehr Lasten über den ganzen Bereich oder legen Sie Fmax auf die am selben Muskel gemessene isometrische Kraft fest.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they stop well short of Fmax (the slowest velocity is still %1 % of the fastest), so where the curve meets the load axis cannot be found from them. Fix Fmax at the isometric force measured on the same muscle, or measure heavier loads.</source>
        <translation>Keine Hill-Kurve passt zu diesen Punkten: sie enden weit vor Fmax (die langsamste Geschwindigkeit beträgt noch %1 % der schnellsten), sodass sich aus ihnen nicht finden lässt, wo die Kurve die Lastachse trifft. Legen Sie Fmax auf die am selben Muskel gemessene isometrische Kraft fest oder messen Sie schwerere Lasten.</translation>
    </message>
    <message>
        <source>The heaviest load is %1 % of the fitted Fmax: Fmax and K are extrapolated beyond the measurements and uncertain. Measure heavier loads, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>Die schwerste Last beträgt %1 % des angepassten Fmax: Fmax und K sind über die Messungen hinaus extrapoliert und unsicher. Messen Sie schwerere Lasten oder legen Sie Fmax auf die am selben Muskel gemessene isometrische Kraft fest.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1!</source>
        <extracomment>%1 is a whole message; the translation adds the language&apos;s exclamation marks</extracomment>
        <translation>%1!</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Hill&apos;s equation, full form</source>
        <translation>Hill-Gleichung, vollständige Form</translation>
    </message>
    <message>
        <source>Hill&apos;s equation, normalized form</source>
        <translation>Hill-Gleichung, normierte Form</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics, 2-state model</source>
        <translation>Querbrückenkinetik, Modell mit 2 Zuständen</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics, 3-state model</source>
        <translation>Querbrückenkinetik, Modell mit 3 Zuständen</translation>
    </message>
    <message>
        <source>Huxley&apos;s sliding filament model</source>
        <translation>Huxleys Gleitfilamentmodell</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>OnDemand</name>
    <message>
        <source>%1 is from another version of the program</source>
        <translation>%1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>SVG files and printing are not available: %1. Installing the program again should mend it.</source>
        <translation>SVG-Dateien und Drucken sind nicht verfügbar: %1. Eine erneute Installation des Programms sollte das beheben.</translation>
    </message>
    <message>
        <source>Sound is not available: %1. Installing the program again should mend it.</source>
        <translation>Klang ist nicht verfügbar: %1. Das Programm erneut zu installieren sollte es beheben.</translation>
    </message>
    <message>
        <source>The curve cannot be played: %1</source>
        <translation>Die Kurve kann nicht gespielt werden: %1</translation>
    </message>
    <message>
        <source>there is no sound output on this computer</source>
        <translation>dieser Computer hat keine Klangausgabe</translation>
    </message>
    <message>
        <source>the sound output does not take 16-bit sound of one channel</source>
        <translation>die Klangausgabe nimmt keinen 16-Bit-Klang mit einem Kanal an</translation>
    </message>
    <message>
        <source>the sound output refused to play</source>
        <translation>die Klangausgabe hat das Abspielen verweigert</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>%1 → %2 transition rate must be greater than 0</source>
        <extracomment>%1 and %2 are the states, e.g. &quot;S₁&quot; and &quot;S₂&quot;</extracomment>
        <translation>Übergangsrate %1 → %2 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Parameter a must be greater than 0</source>
        <translation>Parameter a muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Parameter b must be greater than 0</source>
        <translation>Parameter b muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Parameter c must be greater than 0</source>
        <translation>Parameter c muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Parameter c must be greater than a × b</source>
        <translation>Parameter c muss größer als a × b sein</translation>
    </message>
    <message>
        <source>Constant K must be greater than 0</source>
        <translation>Konstante K muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Attachment rate fApp must be greater than 0</source>
        <translation>Bindungsrate fApp muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Detachment rate constant must be greater than 0</source>
        <translation>Ablösungsrate muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Attachment rate f₁ must be greater than 0</source>
        <translation>Bindungsrate f₁ muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Detachment rate g₁ must be greater than 0</source>
        <translation>Ablösungsrate g₁ muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Detachment rate g₂ must be greater than 0</source>
        <translation>Ablösungsrate g₂ muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Attachment range h must be greater than 0</source>
        <translation>Bindungsbereich h muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Detachment rate g₂ must be greater than 0.714 × (f₁ + g₁)</source>
        <translation>Ablösungsrate g₂ muss größer als 0,714 × (f₁ + g₁) sein</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>(fit)</source>
        <translation>(angepasst)</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>Parameters: </source>
        <translation>Parameter: </translation>
    </message>
    <message>
        <source>K = %1;  F%2max = %3%4;  V%2max = %5%6;  P%2max = %7%8 at F%2 = %9%10, V%2 = %11%12</source>
        <translation>K = %1;  F%2max = %3%4;  V%2max = %5%6;  P%2max = %7%8 bei F%2 = %9%10, V%2 = %11%12</translation>
    </message>
    <message>
        <source>Curve %1: %2</source>
        <translation>Kurve %1: %2</translation>
    </message>
    <message>
        <source>%1 = %2 (fixed)</source>
        <translation>%1 = %2 (festgelegt)</translation>
    </message>
    <message>
        <source>%1 = %2, standard error %3, 95 % interval %4 to %5</source>
        <translation>%1 = %2, Standardfehler %3, 95-%-Intervall %4 bis %5</translation>
    </message>
    <message numerus="yes">
        <source>Fitted to %n measured points:</source>
        <translation>
            <numerusform>An %n Messpunkt angepasst:</numerusform>
            <numerusform>An %n Messpunkte angepasst:</numerusform>
        </translation>
    </message>
    <message>
        <source>Vmax = %1 µm/s (a half-sarcomere), %2 muscle lengths per second (sarcomeres of %3 µm)</source>
        <translation>Vmax = %1 µm/s (ein Halbsarkomer), %2 Muskellängen pro Sekunde (Sarkomere von %3 µm)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>das Feld „%1“ fehlt</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 entries, more than %3</source>
        <translation>„%1“ enthält %2 Einträge, mehr als %3</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; is longer than %2 characters</source>
        <translation>der Text von „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>„%1“ sollte %2 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no model: &quot;%2&quot;</source>
        <translation>„%1“ nennt kein Modell: „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of curve: &quot;%2&quot; (V, P or VP)</source>
        <translation>„%1“ ist keine Kurvenart: „%2“ (V, P oder VP)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair of a load and a velocity</source>
        <translation>„%1“ ist kein Paar aus Last und Geschwindigkeit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where the curve&apos;s place on the graph gives %3</source>
        <translation>„%1“ ist %2, wo der Platz der Kurve im Diagramm %3 ergibt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 parameters; the model %3 has %4</source>
        <translation>„%1“ enthält %2 Parameter; das Modell %3 hat %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot; where the model %3 has &quot;%4&quot;</source>
        <translation>„%1“ ist „%2“, wo das Modell %3 „%4“ hat</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; cannot be computed: %2</source>
        <translation>die Kurve „%1“ kann nicht berechnet werden: %2</translation>
    </message>
    <message>
        <source>the parameters of &quot;%1&quot; are refused: %2</source>
        <translation>die Parameter von „%1“ werden abgelehnt: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot;, not a fitted quantity</source>
        <translation>„%1“ ist „%2“, keine angepasste Größe</translation>
    </message>
    <message>
        <source>the graph holds %1 curves; a graph holds one to five</source>
        <translation>das Diagramm enthält %1 Kurven; ein Diagramm enthält eine bis fünf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has several curves with velocity and power, which draws one curve only</source>
        <translation>„%1“ hat mehrere Kurven mit Geschwindigkeit und Leistung, wofür nur eine Kurve gezeichnet wird</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 curves on a single-curve graph</source>
        <translation>„%1“ enthält %2 Kurven in einem Diagramm mit nur einer Kurve</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, which does not follow the %3 curves on the graph</source>
        <translation>„%1“ ist %2 und passt nicht zu den %3 Kurven im Diagramm</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adds to a graph whose settings are not the session&apos;s</source>
        <translation>„%1“ ergänzt ein Diagramm, dessen Einstellungen nicht die der Sitzung sind</translation>
    </message>
    <message>
        <source>this is no session file: its JSON breaks off or is malformed at character %1 (%2)</source>
        <translation>dies ist keine Sitzungsdatei: ihr JSON bricht ab oder ist bei Zeichen %1 fehlerhaft (%2)</translation>
    </message>
    <message>
        <source>this is no session file: it holds no JSON object</source>
        <translation>dies ist keine Sitzungsdatei: sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>this is no session file: its &quot;format&quot; is not &quot;%1&quot;</source>
        <translation>dies ist keine Sitzungsdatei: ihr „format“ ist nicht „%1“</translation>
    </message>
    <message>
        <source>it was made by a newer Tensigraph (session format version %1; this version reads %2)</source>
        <translation>sie wurde von einem neueren Tensigraph erstellt (Sitzungsformat Version %1; diese Version liest %2)</translation>
    </message>
    <message>
        <source>&quot;model&quot; is not the variant &quot;hillFull&quot; or &quot;kinetics2State&quot; chooses</source>
        <translation>„model“ ist nicht die Variante, die „hillFull“ oder „kinetics2State“ wählt</translation>
    </message>
    <message>
        <source>&quot;multipleCurves&quot; is true with velocity and power, which draws one curve only</source>
        <translation>„multipleCurves“ ist true bei Geschwindigkeit und Leistung, wofür nur eine Kurve gezeichnet wird</translation>
    </message>
    <message>
        <source>Unable to open session &quot;%1&quot;: %2</source>
        <translation>Sitzung „%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 to 2^53</source>
        <translation>„%1“ ist keine ganze Zahl von 0 bis 2^53</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has contractions but no muscle</source>
        <translation>„%1“ hat Kontraktionen, aber keinen Muskel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more samples than %2 in all</source>
        <translation>„%1“ enthält insgesamt mehr Abtastungen als %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a negative load</source>
        <translation>„%1“ ist eine negative Last</translation>
    </message>
    <message>
        <source>the contraction &quot;%1&quot; cannot be simulated: %2</source>
        <translation>die Kontraktion „%1“ lässt sich nicht simulieren: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a session and takes more than %2 bytes</source>
        <translation>„%1“ gehört nicht zu einer Sitzung und belegt mehr als %2 Bytes</translation>
    </message>
    <message>
        <source>it holds more than %1 numbers, texts and lists, more than any session holds</source>
        <translation>sie enthält mehr als %1 Zahlen, Texte und Listen, mehr als jede Sitzung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds lists or objects %2 deep, deeper than any session</source>
        <translation>„%1“ enthält Listen oder Objekte %2 Ebenen tief, tiefer als jede Sitzung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot;, which is not the parameter&apos;s value %3</source>
        <translation>„%1“ ist „%2“, was nicht der Wert %3 des Parameters ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is refused: %2 (&quot;%3&quot; is %4)</source>
        <translation>„%1“ wird abgelehnt: %2 („%3“ ist %4)</translation>
    </message>
    <message>
        <source>it is in %1; save it as UTF-8</source>
        <translation>sie ist in %1; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty</source>
        <translation>„%1“ ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0</source>
        <translation>„%1“ ist keine Zahl über 0</translation>
    </message>
    <message>
        <source>&quot;assignment&quot; needs the experiment&apos;s mystery muscle, not revealed</source>
        <translation>„assignment“ braucht den unbekannten Muskel des Experiments, nicht aufgedeckt</translation>
    </message>
    <message>
        <source>it is no assignment: it names no student</source>
        <translation>sie ist keine Aufgabe: Sie nennt keine Studierenden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no legend: &quot;%2&quot; (K or parameters)</source>
        <translation>„%1“ ist keine Legende: „%2“ (K oder parameters)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a sarcomere length from 1.27 to 3.65 µm</source>
        <translation>„%1“ ist %2, keine Sarkomerlänge von 1,27 bis 3,65 µm</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a frequency above 0 and at most 1000 Hz</source>
        <translation>„%1“ ist %2, keine Frequenz über 0 und höchstens 1000 Hz</translation>
    </message>
    <message>
        <source>the series &quot;%1&quot; cannot be simulated: %2</source>
        <translation>die Serie „%1“ lässt sich nicht simulieren: %2</translation>
    </message>
</context>
<context>
    <name>TBackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TClassCommands</name>
    <message>
        <source>Session no&amp;tes…</source>
        <translation>Sitzungsno&amp;tizen…</translation>
    </message>
    <message>
        <source>Assign&amp;ments</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Make…</source>
        <translation>&amp;Erstellen…</translation>
    </message>
    <message>
        <source>&amp;Answer…</source>
        <translation>&amp;Antwort…</translation>
    </message>
    <message>
        <source>&amp;Grade…</source>
        <translation>&amp;Bewerten…</translation>
    </message>
    <message>
        <source>Shows the notes of this session beside the window</source>
        <translation>Zeigt die Notizen dieser Sitzung neben dem Fenster</translation>
    </message>
    <message>
        <source>Makes a session with a mystery muscle of their own for each student of a roster</source>
        <translation>Erstellt für alle Studierenden einer Liste je eine Sitzung mit eigenem unbekanntem Muskel</translation>
    </message>
    <message>
        <source>Gives the Fmax, Vmax and K of this assignment&apos;s mystery muscle</source>
        <translation>Gibt Fmax, Vmax und K des unbekannten Muskels dieser Aufgabe an</translation>
    </message>
    <message>
        <source>Grades the students&apos; answers against the key</source>
        <translation>Bewertet die Antworten der Studierenden anhand des Schlüssels</translation>
    </message>
</context>
<context>
    <name>TCurveAccess</name>
    <message>
        <source>P&amp;lay curve</source>
        <translation>Kurve a&amp;bspielen</translation>
    </message>
    <message>
        <source>Show &amp;values…</source>
        <translation>&amp;Werte anzeigen…</translation>
    </message>
    <message>
        <source>&amp;Walk along the curve</source>
        <translation>Kurve mit den &amp;Tasten abschreiten</translation>
    </message>
    <message>
        <source>Hear the curves: the pitch rises with the value as the load goes from 0 to Fmax; a click marks maximum power. Escape stops it.</source>
        <translation>Die Kurven hören: Die Tonhöhe steigt mit dem Wert, während die Last von 0 bis Fmax läuft; ein Klicken markiert die maximale Leistung. Esc hält an.</translation>
    </message>
    <message>
        <source>A table of the load, velocity and power of each curve</source>
        <translation>Eine Tabelle von Last, Geschwindigkeit und Leistung jeder Kurve</translation>
    </message>
    <message>
        <source>Move along the curves with the arrow keys, Page Up and Page Down, Home and End</source>
        <translation>Mit den Pfeiltasten, Bild auf und Bild ab, Pos1 und Ende die Kurven entlanggehen</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Den Klang anhalten</translation>
    </message>
    <message>
        <source>Playing the velocity curve</source>
        <translation>Die Geschwindigkeitskurve erklingt</translation>
    </message>
    <message>
        <source>Playing the power curve</source>
        <translation>Die Leistungskurve erklingt</translation>
    </message>
    <message>
        <source>Playing curve %1 of %2, K = %3: velocity</source>
        <extracomment>%1 and %2 count the curves, %3 is the curve&apos;s K</extracomment>
        <translation>Kurve %1 von %2 erklingt, K = %3: Geschwindigkeit</translation>
    </message>
    <message>
        <source>Playing curve %1 of %2, K = %3: power</source>
        <translation>Kurve %1 von %2 erklingt, K = %3: Leistung</translation>
    </message>
    <message>
        <source>Sound stopped</source>
        <translation>Klang angehalten</translation>
    </message>
</context>
<context>
    <name>TCurveValuesModel</name>
    <message>
        <source>maximum velocity</source>
        <translation>maximale Geschwindigkeit</translation>
    </message>
    <message>
        <source>maximum power</source>
        <translation>maximale Leistung</translation>
    </message>
    <message>
        <source>maximum load</source>
        <translation>maximale Last</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Last %1</translation>
    </message>
    <message>
        <source>Velocity %1</source>
        <translation>Geschwindigkeit %1</translation>
    </message>
    <message>
        <source>Power %1</source>
        <translation>Leistung %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>TDocument</name>
    <message>
        <source>Edit of the measured data</source>
        <translation>Bearbeitung der Messdaten</translation>
    </message>
    <message>
        <source>Rows added to the measured data</source>
        <translation>Zeilen zu den Messdaten hinzugefügt</translation>
    </message>
    <message>
        <source>Rows deleted from the measured data</source>
        <translation>Zeilen aus den Messdaten gelöscht</translation>
    </message>
    <message>
        <source>Measured data replaced</source>
        <translation>Messdaten ersetzt</translation>
    </message>
    <message>
        <source>Change of model</source>
        <translation>Modellwechsel</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Measured points on the graph</source>
        <translation>Messpunkte im Diagramm</translation>
    </message>
    <message>
        <source>Use in the model</source>
        <translation>Im Modell verwenden</translation>
    </message>
    <message>
        <source>Fit axes to all curves</source>
        <translation>Achsen an alle Kurven anpassen</translation>
    </message>
    <message>
        <source>This work cannot be drawn again as it was kept.</source>
        <translation>Diese Arbeit lässt sich nicht so zeichnen, wie sie gespeichert wurde.</translation>
    </message>
    <message>
        <source>Edit of the notes</source>
        <translation>Bearbeitung der Notizen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>The notes hold at most %1 characters</source>
        <translation>Die Notizen fassen höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>This session is no assignment: it takes no answers</source>
        <translation>Diese Sitzung ist keine Aufgabe: Sie nimmt keine Antworten an</translation>
    </message>
    <message>
        <source>Every answer must be a number greater than 0</source>
        <translation>Jede Antwort muss eine Zahl größer als 0 sein</translation>
    </message>
</context>
<context>
    <name>TGraphCommands</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>Datei „%1“ lässt sich nicht schreiben: der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>Unable to print the graph</source>
        <translation>Das Diagramm lässt sich nicht drucken</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Print graph</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>PNG image, 2× (*.png)</source>
        <translation>PNG-Bild, 2× (*.png)</translation>
    </message>
    <message>
        <source>PNG image, 4× (*.png)</source>
        <translation>PNG-Bild, 4× (*.png)</translation>
    </message>
    <message>
        <source>&amp;Copy graph</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save graph as…</source>
        <translation>Diagramm &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Export data…</source>
        <translation>Daten &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Copy the graph to the clipboard as a picture</source>
        <translation>Das Diagramm als Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save the graph as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Das Diagramm als PNG-Bild, SVG-Zeichnung oder PDF-Dokument speichern</translation>
    </message>
    <message>
        <source>Write the points of the curves on the graph to a CSV table</source>
        <translation>Die Punkte der Kurven im Diagramm in eine CSV-Tabelle schreiben</translation>
    </message>
    <message>
        <source>Print the graph on a page of its own</source>
        <translation>Das Diagramm auf einer eigenen Seite drucken</translation>
    </message>
    <message>
        <source>Graph copied</source>
        <translation>Diagramm kopiert</translation>
    </message>
    <message>
        <source>Graph saved as %1</source>
        <translation>Diagramm gespeichert als %1</translation>
    </message>
    <message>
        <source>Data exported to %1</source>
        <translation>Daten exportiert nach %1</translation>
    </message>
    <message>
        <source>Graph commands</source>
        <translation>Diagrammbefehle</translation>
    </message>
</context>
<context>
    <name>TSessionCommands</name>
    <message>
        <source>Hill&apos;s equation: the worked example</source>
        <translation>Hill-Gleichung: das durchgerechnete Beispiel</translation>
    </message>
    <message>
        <source>The four models at one K</source>
        <translation>Die vier Modelle bei einem K</translation>
    </message>
    <message>
        <source>A family of K values</source>
        <translation>Eine Kurvenschar für K</translation>
    </message>
    <message>
        <source>Measured data and their fit</source>
        <translation>Messdaten und ihre Anpassung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>the new session</source>
        <translation>der neuen Sitzung</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save the changes to %1 first?</source>
        <translation>Zuerst die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Tensigraph sessions (*.tensigraph);;All files (*)</source>
        <translation>Tensigraph-Sitzungen (*.tensigraph);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>Opens the example as a new session</source>
        <translation>Öffnet das Beispiel als neue Sitzung</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Tensigraph did not end properly last time. Restore the work that was not saved?</source>
        <translation>Tensigraph wurde beim letzten Mal nicht ordnungsgemäß beendet. Die nicht gespeicherte Arbeit wiederherstellen?</translation>
    </message>
    <message>
        <source>Hill 1938: frog sartorius at 0 °C</source>
        <translation>Hill 1938: Froschsartorius bei 0 °C</translation>
    </message>
    <message>
        <source>Slow and fast rat muscle fibres</source>
        <translation>Langsame und schnelle Muskelfasern der Ratte</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation>&amp;Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 other Tensigraph windows keep their copies</source>
        <translation>%1 andere Tensigraph-Fenster halten bereits ihre Kopien</translation>
    </message>
    <message>
        <source>Unsaved work cannot be copied for recovery after a crash: %1. Tensigraph keeps trying.</source>
        <translation>Ungespeicherte Arbeit kann nicht für die Wiederherstellung nach einem Absturz kopiert werden: %1. Tensigraph versucht es weiter.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>TfCrossBridge</name>
    <message>
        <source>Cross-bridge view</source>
        <translation>Querbrückenansicht</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save chart as…</source>
        <translation>Diagramm &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Load F′:</source>
        <translation>&amp;Last F′:</translation>
    </message>
    <message>
        <source>Load, in thousandths of the isometric force</source>
        <translation>Last, in Tausendsteln der isometrischen Kraft</translation>
    </message>
    <message>
        <source>Load F′</source>
        <translation>Last F′</translation>
    </message>
    <message>
        <source>The load as a fraction of the isometric force P₀, from 0 to 1</source>
        <translation>Die Last als Bruchteil der isometrischen Kraft P₀, von 0 bis 1</translation>
    </message>
    <message>
        <source>A&amp;dd to measured data</source>
        <translation>Zu &amp;Messdaten hinzufügen</translation>
    </message>
    <message>
        <source>Hand ten points of the curve (F′ = 0, 0.1, …, 0.9) to the measured data, to fit Hill&apos;s equation to them</source>
        <translation>Zehn Punkte der Kurve (F′ = 0; 0,1; …; 0,9) den Messdaten übergeben, um die Hill-Gleichung an sie anzupassen</translation>
    </message>
    <message>
        <source>Attached bridges, energy, work and efficiency</source>
        <translation>Gebundene Brücken, Energie, Arbeit und Wirkungsgrad</translation>
    </message>
    <message>
        <source>Add to measured data</source>
        <translation>Zu Messdaten hinzufügen</translation>
    </message>
    <message>
        <source>Press Compute in the main window: the view shows the muscle computed last.</source>
        <translation>Drücken Sie im Hauptfenster auf Berechnen: die Ansicht zeigt den zuletzt berechneten Muskel.</translation>
    </message>
    <message>
        <source>Choose Huxley&apos;s sliding filament model in the main window&apos;s Model menu and press Compute.</source>
        <translation>Wählen Sie im Menü Modell des Hauptfensters Huxleys Gleitfilamentmodell und drücken Sie auf Berechnen.</translation>
    </message>
    <message>
        <source>The load F′ must lie between 0 and 1!</source>
        <translation>Die Last F′ muss zwischen 0 und 1 liegen!</translation>
    </message>
    <message>
        <source>Ten points of the curve added to the measured data</source>
        <translation>Zehn Punkte der Kurve zu den Messdaten hinzugefügt</translation>
    </message>
    <message>
        <source>Chart copied</source>
        <translation>Diagramm kopiert</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Diagramm gespeichert als %1</translation>
    </message>
    <message>
        <source>Unable to print the chart</source>
        <translation>Das Diagramm lässt sich nicht drucken</translation>
    </message>
    <message>
        <source>Cross-&amp;bridge view…</source>
        <translation>&amp;Querbrückenansicht…</translation>
    </message>
    <message>
        <source>The attached bridges and the energy of Huxley&apos;s model at a load</source>
        <translation>Die gebundenen Brücken und die Energie von Huxleys Modell bei einer Last</translation>
    </message>
</context>
<context>
    <name>TfExperiment</name>
    <message>
        <source>%1 must not be negative!</source>
        <translation>%1 darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Aufzeichnung speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;CSV table (*.csv)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf);;CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Aufzeichnung drucken</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Aufzeichnung</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>Aufzeichnung &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save chart as…</source>
        <translation>Aufzeichnung &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Afterload</source>
        <translation>Nachlast</translation>
    </message>
    <message>
        <source>S&amp;timulate</source>
        <translation>Rei&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Afterload:</source>
        <translation>&amp;Nachlast:</translation>
    </message>
    <message>
        <source>Loads of a series</source>
        <translation>Lasten einer Serie</translation>
    </message>
    <message>
        <source>e.g. 10; 20; 40; 60</source>
        <translation>z.&#xa0;B. 10; 20; 40; 60</translation>
    </message>
    <message>
        <source>Run a &amp;series</source>
        <translation>S&amp;erie messen</translation>
    </message>
    <message>
        <source>&amp;Loads:</source>
        <translation>&amp;Lasten:</translation>
    </message>
    <message>
        <source>A&amp;dd to measured data</source>
        <translation>Zu &amp;Messdaten hinzufügen</translation>
    </message>
    <message>
        <source>Clea&amp;r chart</source>
        <translation>Aufzeichnung lee&amp;ren</translation>
    </message>
    <message>
        <source>Tetanus</source>
        <translation>Tetanus</translation>
    </message>
    <message>
        <source>Activation time constant</source>
        <translation>Aktivierungszeitkonstante</translation>
    </message>
    <message>
        <source>Muscle length L0</source>
        <translation>Muskellänge L0</translation>
    </message>
    <message>
        <source>Series elastic stretch at Fmax</source>
        <translation>Dehnung der Serienelastizität bei Fmax</translation>
    </message>
    <message>
        <source>% of L0</source>
        <translation>% von L0</translation>
    </message>
    <message>
        <source>Maximum shortening</source>
        <translation>Maximale Verkürzung</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Force noise SD</source>
        <translation>SD des Kraftrauschens</translation>
    </message>
    <message>
        <source>Length noise SD</source>
        <translation>SD des Längenrauschens</translation>
    </message>
    <message>
        <source>Trial scatter</source>
        <translation>Streuung zwischen Versuchen</translation>
    </message>
    <message>
        <source>Force and shortening against time</source>
        <translation>Kraft und Verkürzung gegen die Zeit</translation>
    </message>
    <message>
        <source>Contractions measured</source>
        <translation>Gemessene Kontraktionen</translation>
    </message>
    <message>
        <source>Stimulate</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Run a series</source>
        <translation>Serie messen</translation>
    </message>
    <message>
        <source>Add to measured data</source>
        <translation>Zu Messdaten hinzufügen</translation>
    </message>
    <message>
        <source>Clear chart</source>
        <translation>Aufzeichnung leeren</translation>
    </message>
    <message>
        <source>The tetanus</source>
        <translation>Der Tetanus</translation>
    </message>
    <message>
        <source>The activation time constant</source>
        <translation>Die Aktivierungszeitkonstante</translation>
    </message>
    <message>
        <source>The series elastic stretch</source>
        <translation>Die Dehnung der Serienelastizität</translation>
    </message>
    <message>
        <source>The maximum shortening</source>
        <translation>Die maximale Verkürzung</translation>
    </message>
    <message>
        <source>The muscle length</source>
        <translation>Die Muskellänge</translation>
    </message>
    <message>
        <source>The seed</source>
        <translation>Der Startwert</translation>
    </message>
    <message>
        <source>The seed must be a whole number of at most 16 digits!</source>
        <translation>Der Startwert muss eine ganze Zahl mit höchstens 16 Ziffern sein!</translation>
    </message>
    <message>
        <source>The force noise</source>
        <translation>Das Kraftrauschen</translation>
    </message>
    <message>
        <source>The length noise</source>
        <translation>Das Längenrauschen</translation>
    </message>
    <message>
        <source>The trial scatter</source>
        <translation>Die Streuung zwischen Versuchen</translation>
    </message>
    <message>
        <source>Muscle: %1; %2</source>
        <translation>Muskel: %1; %2</translation>
    </message>
    <message>
        <source>of Fmax</source>
        <translation>von Fmax</translation>
    </message>
    <message>
        <source>of L0</source>
        <translation>von L0</translation>
    </message>
    <message>
        <source>Unable to print the chart</source>
        <translation>Die Aufzeichnung lässt sich nicht drucken</translation>
    </message>
    <message>
        <source>E&amp;xperiment…</source>
        <translation>E&amp;xperiment…</translation>
    </message>
    <message>
        <source>&amp;Mystery muscle</source>
        <translation>&amp;Unbekannter Muskel</translation>
    </message>
    <message>
        <source>Mystery muscle</source>
        <translation>Unbekannter Muskel</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>Auf&amp;decken</translation>
    </message>
    <message>
        <source>The mystery muscle and the fit</source>
        <translation>Der unbekannte Muskel und die Anpassung</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Fit of the measured data</source>
        <translation>Anpassung der Messdaten</translation>
    </message>
    <message>
        <source>Muscle: the mystery muscle of seed %1, Hill&apos;s full equation, revealed below</source>
        <translation>Muskel: der unbekannte Muskel des Startwerts %1, Hills vollständige Gleichung, unten aufgedeckt</translation>
    </message>
    <message>
        <source>Muscle: a mystery muscle drawn from seed %1; its parameters stay hidden until Reveal</source>
        <translation>Muskel: ein aus dem Startwert %1 gezogener unbekannter Muskel; seine Parameter bleiben bis „Aufdecken“ verborgen</translation>
    </message>
    <message>
        <source>Chart copied</source>
        <translation>Aufzeichnung kopiert</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Aufzeichnung gespeichert als %1</translation>
    </message>
    <message>
        <source>The next contraction draws the mystery muscle of seed %1 and begins a new recording.</source>
        <translation>Die nächste Kontraktion zieht den unbekannten Muskel des Startwerts %1 und beginnt eine neue Aufzeichnung.</translation>
    </message>
    <message>
        <source>Experiments</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>&amp;Isotonic</source>
        <translation>&amp;Isotonisch</translation>
    </message>
    <message>
        <source>Starting length</source>
        <translation>Anfangslänge</translation>
    </message>
    <message>
        <source>Relaxation time constant</source>
        <translation>Relaxationszeitkonstante</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>L&amp;ength–tension</source>
        <translation>L&amp;änge–Spannung</translation>
    </message>
    <message>
        <source>Sarcomere lengths (µm):</source>
        <translation>Sarkomerlängen (µm):</translation>
    </message>
    <message>
        <source>Sarcomere lengths</source>
        <translation>Sarkomerlängen</translation>
    </message>
    <message>
        <source>e.g. 1.6; 1.9; 2.1; 2.5; 2.9; 3.3; 3.6</source>
        <translation>z. B. 1,6; 1,9; 2,1; 2,5; 2,9; 3,3; 3,6</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Aus&amp;führen</translation>
    </message>
    <message>
        <source>Run the length–tension series</source>
        <translation>Die Länge-Spannungs-Reihe ausführen</translation>
    </message>
    <message>
        <source>Force against time and against sarcomere length</source>
        <translation>Kraft gegen die Zeit und gegen die Sarkomerlänge</translation>
    </message>
    <message>
        <source>Isometric forces measured</source>
        <translation>Gemessene isometrische Kräfte</translation>
    </message>
    <message>
        <source>T&amp;witch and tetanus</source>
        <translation>&amp;Zuckung und Tetanus</translation>
    </message>
    <message>
        <source>Frequencies (Hz):</source>
        <translation>Frequenzen (Hz):</translation>
    </message>
    <message>
        <source>Stimulus frequencies</source>
        <translation>Reizfrequenzen</translation>
    </message>
    <message>
        <source>e.g. 1; 5; 10; 20; 50; 100</source>
        <translation>z. B. 1; 5; 10; 20; 50; 100</translation>
    </message>
    <message>
        <source>Run the frequency series</source>
        <translation>Die Frequenzreihe ausführen</translation>
    </message>
    <message>
        <source>Force against time and peak force against frequency</source>
        <translation>Kraft gegen die Zeit und Spitzenkraft gegen die Frequenz</translation>
    </message>
    <message>
        <source>Peak forces measured</source>
        <translation>Gemessene Spitzenkräfte</translation>
    </message>
    <message>
        <source>The starting length</source>
        <translation>Die Anfangslänge</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Die Verzögerung</translation>
    </message>
    <message>
        <source>The frequency</source>
        <translation>Die Frequenz</translation>
    </message>
    <message>
        <source>The relaxation time constant</source>
        <translation>Die Relaxationszeitkonstante</translation>
    </message>
    <message>
        <source>A sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>Eine Sarkomerlänge muss zwischen 1,27 und 3,65 µm liegen</translation>
    </message>
    <message>
        <source>A frequency must lie above 0 and at most 1000 Hz</source>
        <translation>Eine Frequenz muss über 0 und höchstens 1000 Hz betragen</translation>
    </message>
    <message>
        <source>Velocities measured before the muscle was fully active: %1. They lie below its own. Add them too?</source>
        <translation>Vor voller Aktivierung gemessene Geschwindigkeiten: %1. Sie liegen unter denen des Muskels. Auch sie übernehmen?</translation>
    </message>
    <message>
        <source>Rows in the measured data: %1. Add the new measurements after them, or put them in their place?</source>
        <translation>Zeilen in den Messdaten: %1. Die neuen Messungen dahinter hinzufügen oder an ihre Stelle setzen?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Muscle: the mystery muscle of this assignment (seed %1): find its Fmax, Vmax and K</source>
        <translation>Muskel: der unbekannte Muskel dieser Aufgabe (Startwert %1): Finden Sie sein Fmax, Vmax und K</translation>
    </message>
</context>
<context>
    <name>TfGrades</name>
    <message>
        <source>Grades</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>&amp;Key…</source>
        <translation>&amp;Schlüssel…</translation>
    </message>
    <message>
        <source>No key chosen</source>
        <translation>Kein Schlüssel gewählt</translation>
    </message>
    <message>
        <source>&amp;Files…</source>
        <translation>&amp;Dateien…</translation>
    </message>
    <message>
        <source>No files chosen</source>
        <translation>Keine Dateien gewählt</translation>
    </message>
    <message>
        <source>Tolerance in percent</source>
        <translation>Toleranz in Prozent</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>&amp;Grade</source>
        <translation>&amp;Bewerten</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Fmax answer</source>
        <translation>Fmax Antwort</translation>
    </message>
    <message>
        <source>Fmax true</source>
        <translation>Fmax wahr</translation>
    </message>
    <message>
        <source>Vmax answer</source>
        <translation>Vmax Antwort</translation>
    </message>
    <message>
        <source>Vmax true</source>
        <translation>Vmax wahr</translation>
    </message>
    <message>
        <source>K answer</source>
        <translation>K Antwort</translation>
    </message>
    <message>
        <source>K true</source>
        <translation>K wahr</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Files not graded</source>
        <translation>Nicht bewertete Dateien</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Choose the key</source>
        <translation>Schlüssel wählen</translation>
    </message>
    <message>
        <source>Choose the students&apos; files</source>
        <translation>Dateien der Studierenden wählen</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Export the grades</source>
        <translation>Bewertungen exportieren</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>CSV tables (*.csv);;All files (*)</source>
        <translation>CSV-Tabellen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Students&apos; files</source>
        <translation>Dateien der Studierenden</translation>
    </message>
    <message>
        <source>Tensigraph sessions (*.tensigraph);;All files (*)</source>
        <translation>Tensigraph-Sitzungen (*.tensigraph);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading…</source>
        <translation>Bewertung läuft…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Grades saved as %1</source>
        <translation>Bewertungen gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfMakeAssignments</name>
    <message>
        <source>Make assignments</source>
        <translation>Aufgaben erstellen</translation>
    </message>
    <message>
        <source>Each student of the roster gets a session named from the id, with a mystery muscle of their own drawn from the secret and the id. key.csv in the same folder holds every muscle: keep it and the secret to yourself.</source>
        <translation>Alle Studierenden der Liste erhalten eine nach ihrer Kennung benannte Sitzung mit einem eigenen unbekannten Muskel, gezogen aus dem Geheimnis und der Kennung. key.csv im selben Ordner enthält alle Muskeln: Behalten Sie die Datei und das Geheimnis für sich.</translation>
    </message>
    <message>
        <source>Roster file</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>CSV with the columns id and name</source>
        <translation>CSV mit den Spalten id und name</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Choose the roster file</source>
        <translation>Teilnehmerliste wählen</translation>
    </message>
    <message>
        <source>&amp;Roster:</source>
        <translation>&amp;Liste:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheimnis</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>&amp;Secret:</source>
        <translation>&amp;Geheimnis:</translation>
    </message>
    <message>
        <source>Folder for the assignments</source>
        <translation>Ordner für die Aufgaben</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Give every student this session&apos;s &amp;notes and experiment settings</source>
        <translation>Allen Studierenden die &amp;Notizen und Experiment-Einstellungen dieser Sitzung geben</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Show the secret</source>
        <translation>Geheimnis zeigen</translation>
    </message>
    <message>
        <source>Give every student this session&apos;s notes and experiment settings</source>
        <translation>Allen Studierenden die Notizen und Experiment-Einstellungen dieser Sitzung geben</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Tabellen (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the roster: a CSV file with a column id</source>
        <translation>Wählen Sie die Liste: eine CSV-Datei mit einer Spalte id</translation>
    </message>
    <message>
        <source>Choose the folder for the students&apos; files and the key</source>
        <translation>Wählen Sie den Ordner für die Dateien der Studierenden und den Schlüssel</translation>
    </message>
    <message>
        <source>Type the secret: a phrase only you know</source>
        <translation>Geben Sie das Geheimnis ein: einen Satz, den nur Sie kennen</translation>
    </message>
    <message>
        <source>Making assignments…</source>
        <translation>Aufgaben werden erstellt…</translation>
    </message>
    <message>
        <source>The roster is in the folder under a name that would be written: choose another folder</source>
        <translation>Die Liste liegt im Ordner unter einem Namen, der geschrieben würde: Wählen Sie einen anderen Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%n assignment(s) and key.csv are in %1.</source>
        <translation>
            <numerusform>%n Aufgabe und key.csv liegen in %1.</numerusform>
            <numerusform>%n Aufgaben und key.csv liegen in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfMeasured</name>
    <message>
        <source>Measured data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Loads and velocities</source>
        <translation>Lasten und Geschwindigkeiten</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete rows</source>
        <translation>Zeilen &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Fix F&amp;max at</source>
        <translation>F&amp;max festlegen auf</translation>
    </message>
    <message>
        <source>Fixed Fmax</source>
        <translation>Festgelegtes Fmax</translation>
    </message>
    <message>
        <source>&amp;Fit Hill&apos;s equation</source>
        <translation>Hill-Gleichung &amp;anpassen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Residual SD</source>
        <translation>Residuen-SD</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&amp;Use in the model</source>
        <translation>Im Modell &amp;verwenden</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save measured data</source>
        <translation>Messdaten speichern</translation>
    </message>
    <message>
        <source>Import measured data</source>
        <translation>Messdaten importieren</translation>
    </message>
    <message>
        <source>Importing measured data…</source>
        <translation>Messdaten werden importiert…</translation>
    </message>
    <message>
        <source>The table holds no loads and velocities to save.</source>
        <translation>Die Tabelle enthält keine Lasten und Geschwindigkeiten zum Speichern.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation…</source>
        <translation>Hill-Gleichung wird angepasst…</translation>
    </message>
    <message>
        <source>Standard error of %1</source>
        <translation>Standardfehler von %1</translation>
    </message>
    <message>
        <source>&amp;Relative errors (weights 1/V²)</source>
        <translation>&amp;Relative Fehler (Gewichte 1/V²)</translation>
    </message>
    <message>
        <source>Relative errors</source>
        <translation>Relative Fehler</translation>
    </message>
    <message>
        <source>Weigh each velocity by 1/V², for errors that grow with the velocity (a fixed percentage of it). Leave it off when every velocity is measured with about the same error in cm/s.</source>
        <translation>Gewichtet jede Geschwindigkeit mit 1/V², für Fehler, die mit der Geschwindigkeit wachsen (ein fester Prozentsatz davon). Lassen Sie es aus, wenn jede Geschwindigkeit mit etwa demselben Fehler in cm/s gemessen ist.</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-%-Intervall</translation>
    </message>
    <message>
        <source>95 % interval of %1</source>
        <translation>95-%-Intervall von %1</translation>
    </message>
    <message>
        <source>R² = 1 − Σ(V − fitted V)² / Σ(V − mean V)², the share of the velocities&apos; spread that the curve accounts for. Almost any falling curve comes close to 1: the residual SD, the intervals and the residual plot say more.</source>
        <translation>R² = 1 − Σ(V − angepasstes V)² / Σ(V − mittleres V)², der Anteil der Streuung der Geschwindigkeiten, den die Kurve erklärt. Fast jede fallende Kurve kommt nahe an 1: die Residuen-SD, die Intervalle und der Residuenplot sagen mehr.</translation>
    </message>
    <message>
        <source>Correlations of a, b and c</source>
        <translation>Korrelationen von a, b und c</translation>
    </message>
    <message>
        <source>Warnings of the fit</source>
        <translation>Warnungen der Anpassung</translation>
    </message>
    <message>
        <source>Residuals: measured − fitted velocity [%1] against the load [%2]</source>
        <translation>Residuen: gemessene − angepasste Geschwindigkeit [%1] gegen die Last [%2]</translation>
    </message>
    <message>
        <source>Residual plot</source>
        <translation>Residuenplot</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>festgelegt</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>relative</source>
        <translation>relativ</translation>
    </message>
    <message>
        <source>Correlation: a and b %1, a and c %2, b and c %3</source>
        <translation>Korrelation: a und b %1, a und c %2, b und c %3</translation>
    </message>
    <message>
        <source>How closely the errors of a, b and c go together: near ±1 they trade off against one another, and their standard errors say little about how well Fmax, Vmax and K are known; those have standard errors of their own.</source>
        <translation>Wie eng die Fehler von a, b und c zusammenhängen: nahe ±1 gleichen sie einander aus, und ihre Standardfehler sagen wenig darüber, wie genau Fmax, Vmax und K bekannt sind; diese haben eigene Standardfehler.</translation>
    </message>
    <message>
        <source>&amp;Measured data…</source>
        <translation>&amp;Messdaten…</translation>
    </message>
    <message>
        <source>Results of the fit</source>
        <translation>Ergebnisse der Anpassung</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>Tabelle &amp;drucken…</translation>
    </message>
    <message>
        <source>Print the table with its fit, on as many pages as it needs</source>
        <translation>Die Tabelle mit ihrer Anpassung drucken, auf so vielen Seiten wie nötig</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>Als PDF &amp;exportieren…</translation>
    </message>
    <message>
        <source>Write the printed pages of the table and its fit to a PDF file</source>
        <translation>Die Druckseiten der Tabelle und ihrer Anpassung in eine PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Fit — %1: %2; relative errors (weights 1/V²)</source>
        <translation>Anpassung — %1: %2; relative Fehler (Gewichte 1/V²)</translation>
    </message>
    <message>
        <source>Fit — %1: %2; equal weights</source>
        <translation>Anpassung — %1: %2; gleiche Gewichte</translation>
    </message>
    <message>
        <source>Unable to print the table</source>
        <translation>Die Tabelle lässt sich nicht drucken</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Tabelle als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabelle exportiert nach %1</translation>
    </message>
</context>
<context>
    <name>TfMuscles</name>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Hill&apos;s muscle model.</source>
        <translation>Hill-Muskelmodell.</translation>
    </message>
    <message>
        <source> Full equation</source>
        <translation> Vollständige Form</translation>
    </message>
    <message>
        <source> Normalized</source>
        <translation> Normiert</translation>
    </message>
    <message>
        <source>Model equation</source>
        <translation>Modellgleichung</translation>
    </message>
    <message>
        <source>Parameter a</source>
        <translation>Parameter a</translation>
    </message>
    <message>
        <source>Parameter b</source>
        <translation>Parameter b</translation>
    </message>
    <message>
        <source>Parameter c</source>
        <translation>Parameter c</translation>
    </message>
    <message>
        <source>Constant K</source>
        <translation>Konstante K</translation>
    </message>
    <message>
        <source>Maximum load Fmax</source>
        <translation>Maximale Last Fmax</translation>
    </message>
    <message>
        <source>Maximum velocity Vmax</source>
        <translation>Max. Geschwindigkeit Vmax</translation>
    </message>
    <message>
        <source>Maximum power Pmax</source>
        <translation>Maximale Leistung Pmax</translation>
    </message>
    <message>
        <source>Attachment rate fApp</source>
        <translation>Bindungsrate fApp</translation>
    </message>
    <message>
        <source>S2 → S3 transition rate c23</source>
        <translation>Übergangsrate S2 → S3 c23</translation>
    </message>
    <message>
        <source>Detachment rate costant k</source>
        <translation>Ablösungsrate k</translation>
    </message>
    <message>
        <source> 2-state model</source>
        <translation> 2 Zustände</translation>
    </message>
    <message>
        <source> 3-state model</source>
        <translation> 3 Zustände</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics model.</source>
        <translation>Querbrückenkinetik-Modell.</translation>
    </message>
    <message>
        <source>%1 → %2 transition rate %3</source>
        <extracomment>%1 and %2 are the states &quot;S₁&quot; and &quot;S₂&quot;, %3 the rate&apos;s name &quot;c₁₂&quot;</extracomment>
        <translation>Übergangsrate %1 → %2 %3</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Ungültige Parameter</translation>
    </message>
    <message>
        <source>About &quot;Tensigraph&quot;</source>
        <translation>Über „Tensigraph“</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modell</translation>
    </message>
    <message>
        <source>&amp;Hill&apos;s muscle model</source>
        <translation>&amp;Hill-Muskelmodell</translation>
    </message>
    <message>
        <source>&amp;Cross-bridge kinetics model</source>
        <translation>&amp;Querbrückenkinetik-Modell</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Curve to be drawn</source>
        <translation>&amp;Zu zeichnende Kurve</translation>
    </message>
    <message>
        <source>&amp;Shortening velocity</source>
        <translation>&amp;Verkürzungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Output power</source>
        <translation>&amp;Abgegebene Leistung</translation>
    </message>
    <message>
        <source>&amp;Velocity and power</source>
        <translation>&amp;Geschwindigkeit und Leistung</translation>
    </message>
    <message>
        <source>&amp;Multiple curves graph</source>
        <translation>Diagramm mit &amp;mehreren Kurven</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Physiology help</source>
        <translation>Hilfe zur &amp;Physiologie</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Hilfe zum P&amp;rogramm</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Physiology help – Tensigraph</source>
        <translation>Hilfe zur Physiologie – Tensigraph</translation>
    </message>
    <message>
        <source>Application help – Tensigraph</source>
        <translation>Hilfe zum Programm – Tensigraph</translation>
    </message>
    <message>
        <source>Huxley&apos;s &amp;sliding filament model</source>
        <translation>Huxleys &amp;Gleitfilamentmodell</translation>
    </message>
    <message>
        <source>Attachment rate f₁</source>
        <translation>Bindungsrate f₁</translation>
    </message>
    <message>
        <source>Detachment rate g₁</source>
        <translation>Ablösungsrate g₁</translation>
    </message>
    <message>
        <source>Detachment rate g₂</source>
        <translation>Ablösungsrate g₂</translation>
    </message>
    <message>
        <source>Attachment range h</source>
        <translation>Bindungsbereich h</translation>
    </message>
    <message>
        <source>Vmax at %1 µm sarcomeres</source>
        <extracomment>%1 is the sarcomere length in micrometres, e.g. 2.1</extracomment>
        <translation>Vmax bei %1-µm-Sarkomeren</translation>
    </message>
    <message>
        <source>The rate at which a bridge attaches at x = h; it rises from 0 at x = 0</source>
        <translation>Die Rate, mit der eine Brücke bei x = h bindet; sie steigt von 0 bei x = 0 an</translation>
    </message>
    <message>
        <source>The rate at which a bridge pulling forwards (x ≥ 0) detaches at x = h</source>
        <translation>Die Rate, mit der sich eine vorwärts ziehende Brücke (x ≥ 0) bei x = h ablöst</translation>
    </message>
    <message>
        <source>The rate at which a bridge carried past x = 0, resisting the sliding, detaches</source>
        <translation>Die Rate, mit der sich eine über x = 0 hinaus getragene Brücke, die dem Gleiten widersteht, ablöst</translation>
    </message>
    <message>
        <source>The largest distance x from its site at which a bridge attaches</source>
        <translation>Der größte Abstand x von ihrer Bindungsstelle, bei dem eine Brücke bindet</translation>
    </message>
    <message>
        <source>The unloaded velocity in muscle lengths per second, for sarcomeres of %1 µm in series</source>
        <translation>Die unbelastete Geschwindigkeit in Muskellängen pro Sekunde, für hintereinander liegende Sarkomere von %1 µm</translation>
    </message>
    <message>
        <source>The sliding velocity of one half-sarcomere</source>
        <translation>Die Gleitgeschwindigkeit eines Halbsarkomers</translation>
    </message>
    <message>
        <source>Huxley&apos;s sliding filament model.</source>
        <translation>Huxleys Gleitfilamentmodell.</translation>
    </message>
</context>
<context>
    <name>TfNotes</name>
    <message>
        <source>Session notes</source>
        <translation>Sitzungsnotizen</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>&amp;Fmax:</source>
        <translation>&amp;Fmax:</translation>
    </message>
    <message>
        <source>Answer: Fmax</source>
        <translation>Antwort: Fmax</translation>
    </message>
    <message>
        <source>&amp;Vmax:</source>
        <translation>&amp;Vmax:</translation>
    </message>
    <message>
        <source>Answer: Vmax</source>
        <translation>Antwort: Vmax</translation>
    </message>
    <message>
        <source>&amp;K:</source>
        <translation>&amp;K:</translation>
    </message>
    <message>
        <source>Answer: K</source>
        <translation>Antwort: K</translation>
    </message>
    <message>
        <source>&amp;Record answer</source>
        <translation>Antwort &amp;eintragen</translation>
    </message>
    <message>
        <source>&amp;Use fit as answer</source>
        <translation>&amp;Anpassung als Antwort</translation>
    </message>
    <message>
        <source>Records the Fmax, Vmax and K of the last fit of the measured data</source>
        <translation>Trägt Fmax, Vmax und K der letzten Anpassung der Messdaten ein</translation>
    </message>
    <message>
        <source>Record answer</source>
        <translation>Antwort eintragen</translation>
    </message>
    <message>
        <source>Use fit as answer</source>
        <translation>Anpassung als Antwort</translation>
    </message>
    <message>
        <source>The recorded answer</source>
        <translation>Die eingetragene Antwort</translation>
    </message>
    <message>
        <source>The notes hold at most %1 characters</source>
        <translation>Die Notizen fassen höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Recorded: Fmax %1 %2, Vmax %3 %4, K %5. Save the session to keep it.</source>
        <translation>Eingetragen: Fmax %1 %2, Vmax %3 %4, K %5. Speichern Sie die Sitzung, um sie zu behalten.</translation>
    </message>
    <message>
        <source>No answer recorded yet.</source>
        <translation>Noch keine Antwort eingetragen.</translation>
    </message>
</context>
<context>
    <name>TfPresentation</name>
    <message>
        <source>Tensigraph presentation</source>
        <translation>Tensigraph-Präsentation</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Title…</source>
        <translation>&amp;Titel…</translation>
    </message>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title above the graph:</source>
        <translation>Titel über dem Diagramm:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Präsentation</translation>
    </message>
</context>
<context>
    <name>TfValues</name>
    <message>
        <source>Values of the curves</source>
        <translation>Werte der Kurven</translation>
    </message>
    <message>
        <source>&amp;Copy as text</source>
        <translation>Als Text &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the table, or the cells selected in it, as text with tabs between the columns</source>
        <translation>Die Tabelle oder die darin gewählten Zellen als Text kopieren, mit Tabulatoren zwischen den Spalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Values copied</source>
        <translation>Werte kopiert</translation>
    </message>
</context>
</TS>
