<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Physiology:<byte value="xd"/>
</source>
        <translation>Fisiología:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tetanized Tensigraph graphs using Hill’s equation of muscle performance </source>
        <translation>Tensigraph tetanizado traza gráficos según la ecuación de Hill del rendimiento muscular </translation>
    </message>
    <message>
        <source>resp. two- or three-state cross-bridge kinetics models.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>o según modelos cinéticos de puentes cruzados de dos o tres estados.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Tensigraph is free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later).
Source code: %1</source>
        <extracomment>%1 is the address of the source code</extracomment>
        <translation>Tensigraph es software libre: puede compartirlo y modificarlo según la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).
Código fuente: %1</translation>
    </message>
</context>
<context>
    <name>Assignments</name>
    <message>
        <source>Two columns are named &quot;%1&quot;.</source>
        <translation>Dos columnas se llaman «%1».</translation>
    </message>
    <message>
        <source>The file is in %1; save it as UTF-8.</source>
        <translation>El archivo está en %1; guárdelo como UTF-8.</translation>
    </message>
    <message>
        <source>Row %1: a quotation mark is left open.</source>
        <translation>Fila %1: unas comillas quedan abiertas.</translation>
    </message>
    <message>
        <source>The file is empty: it has no header row.</source>
        <translation>El archivo está vacío: no tiene fila de encabezado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: %2</source>
        <translation>«%1» no se califica: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: the key lists no student &quot;%2&quot;.</source>
        <translation>«%1» no se califica: la clave no contiene ningún estudiante «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: its mystery muscle is not the key&apos;s for &quot;%2&quot; (was it made with another secret?).</source>
        <translation>«%1» no se califica: su músculo misterioso no es el de la clave para «%2» (¿creado con otro secreto?).</translation>
    </message>
    <message>
        <source>The key has no column &quot;%1&quot;: its first row must name the columns id, Fmax, Vmax and K.</source>
        <translation>La clave no tiene columna «%1»: su primera fila debe nombrar las columnas id, Fmax, Vmax y K.</translation>
    </message>
    <message>
        <source>The key lists no students.</source>
        <translation>La clave no contiene ningún estudiante.</translation>
    </message>
    <message>
        <source>The key lists more than %1 students.</source>
        <translation>La clave contiene más de %1 estudiantes.</translation>
    </message>
    <message>
        <source>Row %1 of the key has no id.</source>
        <translation>La fila %1 de la clave no tiene identificador.</translation>
    </message>
    <message>
        <source>Row %1 of the key: the id &quot;%2&quot; is also the id of row %3.</source>
        <translation>Fila %1 de la clave: el identificador «%2» es también el de la fila %3.</translation>
    </message>
    <message>
        <source>Row %1 of the key: %2 is &quot;%3&quot;, not a number above 0.</source>
        <translation>Fila %1 de la clave: %2 es «%3», no un número mayor que 0.</translation>
    </message>
    <message>
        <source>Row %1 of the key: the seed &quot;%2&quot; is not a whole number from 0 to 2^53.</source>
        <translation>Fila %1 de la clave: la semilla «%2» no es un número entero de 0 a 2^53.</translation>
    </message>
    <message>
        <source>Unable to read the key &quot;%1&quot;: %2</source>
        <translation>No se puede leer la clave «%1»: %2</translation>
    </message>
    <message>
        <source>The secret is empty: choose a phrase only you know.</source>
        <translation>El secreto está vacío: elija una frase que solo usted conozca.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: %2.</source>
        <translation>Fila %1 de la lista: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>Unable to make the folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, a folder or another special file; it is not replaced. Remove it or choose another folder.</source>
        <translation>«%1» es un enlace, una carpeta u otro archivo especial; no se reemplaza. Elimínelo o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The roster has no column &quot;id&quot;: its first row must name the columns, one of them id.</source>
        <translation>La lista no tiene columna «id»: su primera fila debe nombrar las columnas, una de ellas id.</translation>
    </message>
    <message>
        <source>The roster lists no students.</source>
        <translation>La lista no contiene ningún estudiante.</translation>
    </message>
    <message>
        <source>The roster lists more than %1 students.</source>
        <translation>La lista contiene más de %1 estudiantes.</translation>
    </message>
    <message>
        <source>Row %1 of the roster has no id.</source>
        <translation>La fila %1 de la lista no tiene identificador.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: the name &quot;%2&quot; holds a control character.</source>
        <translation>Fila %1 de la lista: el nombre «%2» contiene un carácter de control.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: the id &quot;%2&quot; is also the id of row %3 (ids that differ only in case name one file on many systems).</source>
        <translation>Fila %1 de la lista: el identificador «%2» es también el de la fila %3 (los identificadores que solo difieren en mayúsculas y minúsculas nombran un mismo archivo en muchos sistemas).</translation>
    </message>
    <message>
        <source>Unable to read the roster &quot;%1&quot;: %2</source>
        <translation>No se puede leer la lista «%1»: %2</translation>
    </message>
    <message>
        <source>the id is empty</source>
        <translation>el identificador está vacío</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is not in UTF-8</source>
        <translation>el identificador «%1» no está en UTF-8</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds a control or invisible character</source>
        <translation>el identificador «%1» contiene un carácter de control o invisible</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds a slash or a backslash, which would name a file in another folder</source>
        <translation>el identificador «%1» contiene una barra o una barra invertida, que nombraría un archivo en otra carpeta</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds %2, which file names on Windows cannot hold</source>
        <translation>el identificador «%1» contiene %2, que los nombres de archivo no pueden contener en Windows</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; begins with a dot (&quot;.&quot; and &quot;..&quot; name folders, and a file whose name begins with a dot is hidden)</source>
        <translation>el identificador «%1» empieza por un punto («.» y «..» nombran carpetas, y un archivo cuyo nombre empieza por un punto está oculto)</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is a name that Windows keeps for a device</source>
        <translation>el identificador «%1» es un nombre que Windows reserva para un dispositivo</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is longer than %2 characters</source>
        <translation>el identificador «%1» tiene más de %2 caracteres</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 models given; a graph holds one to five curves</source>
        <translation>se indican %1 modelos; un gráfico admite de una a cinco curvas</translation>
    </message>
    <message>
        <source>--curve vp draws one model only, and %1 models are given; choose --curve v or --curve p for several curves</source>
        <translation>--curve vp dibuja un solo modelo y se indican %1 modelos; elija --curve v o --curve p para varias curvas</translation>
    </message>
    <message>
        <source>not enough memory to finish the command.</source>
        <translation>memoria insuficiente para terminar la orden.</translation>
    </message>
    <message>
        <source>Try &apos;tensigraph --help&apos; for more information.</source>
        <translation>Pruebe «tensigraph --help» para más información.</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is the data file &quot;%2&quot;; choose another output file</source>
        <translation>-o: «%1» es el archivo de datos «%2»; elija otro archivo de salida</translation>
    </message>
    <message>
        <source>curve %1: %2</source>
        <translation>curva %1: %2</translation>
    </message>
    <message>
        <source>curve %1 (%2): parameter %3 is missing; %2 takes %4</source>
        <translation>curva %1 (%2): falta el parámetro %3; %2 admite %4</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; the models are %2</source>
        <translation>modelo desconocido «%1»; los modelos son %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; comes before any model; name the model first (%2)</source>
        <translation>«%1» va antes de cualquier modelo; indique primero el modelo (%2)</translation>
    </message>
    <message>
        <source>curve %1 (%2): unknown parameter &quot;%3&quot;; %2 takes %4</source>
        <translation>curva %1 (%2): parámetro desconocido «%3»; %2 admite %4</translation>
    </message>
    <message>
        <source>curve %1 (%2): parameter %3 is given twice</source>
        <translation>curva %1 (%2): el parámetro %3 aparece dos veces</translation>
    </message>
    <message>
        <source>curve %1 (%2): the value of %3 is longer than %4 characters</source>
        <translation>curva %1 (%2): el valor de %3 tiene más de %4 caracteres</translation>
    </message>
    <message>
        <source>The curve to draw: v (velocity), p (power) or vp (both, one model only). Default: vp.</source>
        <translation>La curva a dibujar: v (velocidad), p (potencia) o vp (ambas, un solo modelo). Por omisión: vp.</translation>
    </message>
    <message>
        <source>The screen density to draw for, %1 to %2. Default: 96 (932 x 480 pixels); 120 gives 1165 x 600.</source>
        <translation>La densidad de pantalla para la que se dibuja, de %1 a %2. Por omisión: 96 (932 x 480 píxeles); 120 da 1165 x 600.</translation>
    </message>
    <message>
        <source>With --fit: the separately measured isometric force; only a and b are fitted, and c = (Fmax + a) b.</source>
        <translation>Con --fit: la fuerza isométrica medida por separado; solo se ajustan a y b, y c = (Fmax + a) b.</translation>
    </message>
    <message>
        <source>MODEL NAME=VALUE... [MODEL NAME=VALUE...]...</source>
        <translation>MODELO NOMBRE=VALOR... [MODELO NOMBRE=VALOR...]...</translation>
    </message>
    <message>
        <source>tensigraph %1
</source>
        <translation>tensigraph %1
</translation>
    </message>
    <message>
        <source>--curve: &quot;%1&quot; is not v, p or vp</source>
        <translation>--curve: «%1» no es v, p ni vp</translation>
    </message>
    <message>
        <source>--dpi: &quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>--dpi: «%1» no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 aparece %2 veces; indíquelo una sola vez</translation>
    </message>
    <message>
        <source>--fmax needs --fit DATA.csv: it fixes Fmax in the fit of measured data</source>
        <translation>--fmax requiere --fit DATA.csv: fija Fmax en el ajuste de los datos medidos</translation>
    </message>
    <message>
        <source>--fmax: &quot;%1&quot; is not a number</source>
        <translation>--fmax: «%1» no es un número</translation>
    </message>
    <message>
        <source>--fit draws the fitted curve alone: &quot;%1&quot; is not wanted</source>
        <translation>--fit dibuja solo la curva ajustada: «%1» sobra</translation>
    </message>
    <message>
        <source>no model given: add MODEL NAME=VALUE..., e.g. hill1 a=10 b=1 c=110</source>
        <translation>no se ha indicado ningún modelo: añada MODELO NOMBRE=VALOR..., p.&#xa0;ej. hill1 a=10 b=1 c=110</translation>
    </message>
    <message>
        <source>Simulate afterloaded isotonic contractions of one model against these loads (commas between them, decimal points) and print one line per load: the load, the velocity, its standard error and the latent period in ms, separated by tabs, a dash (-) where a figure does not exist; with --output also write the chart of force and shortening (PNG, SVG, PDF) or every sample (CSV).</source>
        <translation>Simula contracciones isotónicas con poscarga de un modelo frente a estas cargas (separadas por comas, con punto decimal) e imprime una línea por carga: la carga, la velocidad, su error estándar y el período de latencia en ms, separados por tabuladores, con un guion (-) donde una cifra no existe; con --output escribe también el registro de fuerza y acortamiento (PNG, SVG, PDF) o cada muestra (CSV).</translation>
    </message>
    <message>
        <source>With --isotonic: the seed of the noise, a whole number. Default: 1.</source>
        <translation>Con --isotonic: la semilla del ruido, un número entero. Por omisión: 1.</translation>
    </message>
    <message>
        <source>--noise and --seed need --isotonic L1,L2,...: they set the noise of the simulated experiment</source>
        <translation>--noise y --seed requieren --isotonic L1,L2,...: fijan el ruido del experimento simulado</translation>
    </message>
    <message>
        <source>--isotonic and --fit cannot go together</source>
        <translation>--isotonic y --fit no pueden ir juntos</translation>
    </message>
    <message>
        <source>--isotonic: &quot;%1&quot; is not a load (a number of 0 or more)</source>
        <translation>--isotonic: «%1» no es una carga (un número de 0 o más)</translation>
    </message>
    <message>
        <source>--isotonic: at most 100 loads</source>
        <translation>--isotonic: como máximo 100 cargas</translation>
    </message>
    <message>
        <source>--noise: &quot;%1&quot; is not a number of 0 or more</source>
        <translation>--noise: «%1» no es un número de 0 o más</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number</source>
        <translation>--seed: «%1» no es un número entero</translation>
    </message>
    <message>
        <source>Fit Hill&apos;s equation to the measured loads and velocities in a CSV file and print a, b, c, Fmax, Vmax, K and Pmax, each with its standard error and the ends of its 95 % confidence interval (a fixed Fmax with its value alone), then sd, R2 and n, one per line, with a dash (-) for a value that cannot be computed (the errors, intervals and sd when there are only as many points as unknowns); with --output also draw the fitted curve with the points.</source>
        <translation>Ajusta la ecuación de Hill a las cargas y velocidades medidas de un archivo CSV e imprime a, b, c, Fmax, Vmax, K y Pmax, cada uno con su error estándar y los extremos de su intervalo de confianza del 95 % (una Fmax fijada solo con su valor), luego sd, R2 y n, uno por línea, con un guion (-) para un valor que no se puede calcular (los errores, intervalos y sd cuando hay solo tantos puntos como incógnitas); con --output dibuja también la curva ajustada con los puntos.</translation>
    </message>
    <message>
        <source>With --fit: equal (every velocity measured with the same error, the default) or relative (errors proportional to the velocity: weights 1/V^2).</source>
        <translation>Con --fit: equal (cada velocidad medida con el mismo error, por omisión) o relative (errores proporcionales a la velocidad: pesos 1/V^2).</translation>
    </message>
    <message>
        <source>--weights needs --fit DATA.csv: it weighs the points of the fit of measured data</source>
        <translation>--weights requiere --fit DATA.csv: pondera los puntos en el ajuste de los datos medidos</translation>
    </message>
    <message>
        <source>--weights: &quot;%1&quot; is not equal or relative</source>
        <translation>--weights: «%1» no es equal ni relative</translation>
    </message>
    <message>
        <source>With --isotonic: the standard deviation of the noise on the recorded length, in micrometres (a fraction of the muscle length for hill2, the kinetics models and huxley). Default: 0.</source>
        <translation>Con --isotonic: la desviación estándar del ruido de la longitud registrada, en micrómetros (una fracción de la longitud del músculo para hill2, los modelos cinéticos y huxley). Por omisión: 0.</translation>
    </message>
    <message>
        <source>hill1, hill2, kinetics1, kinetics2 or huxley (any case); one to five models, each followed by its parameters by their names in the window, with a decimal point: a=, b=, c= (hill1); K= (hill2); fApp=, k= (kinetics1); c12=, c23=, k= (kinetics2); f1=, g1=, g2= in 1/s and h= in nm (huxley).</source>
        <translation>hill1, hill2, kinetics1, kinetics2 o huxley (mayúsculas o minúsculas); de uno a cinco modelos, cada uno seguido de sus parámetros por sus nombres en la ventana, con punto decimal: a=, b=, c= (hill1); K= (hill2); fApp=, k= (kinetics1); c12=, c23=, k= (kinetics2); f1=, g1=, g2= en 1/s y h= en nm (huxley).</translation>
    </message>
    <message>
        <source>Draws force-velocity and power curves of a tetanized muscle into a PNG, SVG or PDF file, writes their points to a CSV file, or plays them into a WAV file. Without options the window opens.</source>
        <translation>Dibuja las curvas de fuerza-velocidad y de potencia de un músculo tetanizado en un archivo PNG, SVG o PDF, escribe sus puntos en un archivo CSV o las reproduce en un archivo WAV. Sin opciones se abre la ventana.</translation>
    </message>
    <message>
        <source>The file to write; its extension (.png, .svg, .pdf, .csv or .wav) chooses the format. A .wav file holds the curves as sound: each sweeps its loads from 0 to Fmax, the pitch rising from 220 Hz at 0 to 880 Hz at the top of the value axis, with a click at maximum power.</source>
        <translation>El archivo que escribir; su extensión (.png, .svg, .pdf, .csv o .wav) elige el formato. Un archivo .wav contiene las curvas como sonido: cada una recorre sus cargas de 0 a Fmax, con el tono subiendo de 220 Hz en 0 a 880 Hz en la cima del eje de valores, y un clic en la potencia máxima.</translation>
    </message>
    <message>
        <source>With --output FILE.wav: how long each curve sounds, %1 to %2 seconds. Default: %3.</source>
        <translation>Con --output FILE.wav: cuánto suena cada curva, de %1 a %2 segundos. Por omisión: %3.</translation>
    </message>
    <message>
        <source>--output FILE is missing: name the file to write (.png, .svg, .pdf, .csv or .wav)</source>
        <translation>falta --output FILE: indique el archivo que escribir (.png, .svg, .pdf, .csv o .wav)</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg, .pdf, .csv or .wav</source>
        <translation>--output: «%1» no termina en .png, .svg, .pdf, .csv o .wav</translation>
    </message>
    <message>
        <source>--isotonic writes no sound: its --output is a picture or a CSV file</source>
        <translation>--isotonic no escribe sonido: su --output es una imagen o un archivo CSV</translation>
    </message>
    <message>
        <source>--seconds needs --output FILE.wav: it sets how long each curve sounds</source>
        <translation>--seconds necesita --output FILE.wav: fija cuánto suena cada curva</translation>
    </message>
    <message>
        <source>--seconds: &quot;%1&quot; is not a number from %2 to %3</source>
        <translation>--seconds: «%1» no es un número de %2 a %3</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is the session file &quot;%2&quot;; choose another output file</source>
        <translation>-o: «%1» es el archivo de sesión «%2»; elija otro archivo de salida</translation>
    </message>
    <message>
        <source>--assign: the name of the roster is empty; name a CSV file with an id column</source>
        <translation>--assign: el nombre de la lista de clase está vacío; indique un archivo CSV con una columna id</translation>
    </message>
    <message>
        <source>--grade: the name of the key is empty; name the key.csv the assignments were made with</source>
        <translation>--grade: el nombre de la clave está vacío; indique el key.csv con el que se crearon las tareas</translation>
    </message>
    <message>
        <source>--fit: the name of the data file is empty; name a CSV file of loads and velocities</source>
        <translation>--fit: el nombre del archivo de datos está vacío; indique un archivo CSV de cargas y velocidades</translation>
    </message>
    <message>
        <source>--noise: %1 is out of range: at most 1, the muscle length</source>
        <translation>--noise: %1 está fuera de rango: como máximo 1, la longitud del músculo</translation>
    </message>
    <message>
        <source>--noise: %1 is out of range: at most %2 micrometres, the muscle length</source>
        <translation>--noise: %1 está fuera de rango: como máximo %2 micrómetros, la longitud del músculo</translation>
    </message>
    <message>
        <source>curve %1 (%2)</source>
        <translation>curva %1 (%2)</translation>
    </message>
    <message>
        <source>warning: %1 reaches beyond the axes of the first curve and is cut at the frame; --fit-axes draws on axes that hold every curve</source>
        <translation>aviso: %1 sobrepasa los ejes de la primera curva y se corta en el marco; --fit-axes dibuja en ejes que contienen todas las curvas</translation>
    </message>
    <message>
        <source>Scale the axes to hold every curve. Without it the first curve fixes the axes and a later curve that reaches beyond them is cut at the frame, with a warning naming it.</source>
        <translation>Escalar los ejes para que contengan todas las curvas. Sin esta opción la primera curva fija los ejes, y una curva posterior que los sobrepasa se corta en el marco, con un aviso que la nombra.</translation>
    </message>
    <message>
        <source>--fit-axes scales the axes of curves; the chart of --isotonic has its own</source>
        <translation>--fit-axes escala los ejes de las curvas; el gráfico de --isotonic tiene los suyos</translation>
    </message>
    <message>
        <source>Simulate isometric tetani of one model at these sarcomere lengths in micrometres (commas between them, decimal points, 1.27 to 3.65) and print one line per length: the length and the active, passive and total force as fractions of the isometric force on the plateau, separated by tabs.</source>
        <translation>Simular tétanos isométricos de un modelo a estas longitudes de sarcómero en micrómetros (separadas por comas, puntos decimales, de 1.27 a 3.65) e imprimir una línea por longitud: la longitud y las fuerzas activa, pasiva y total como fracciones de la fuerza isométrica de la meseta, separadas por tabuladores.</translation>
    </message>
    <message>
        <source>With --isotonic: the sarcomere length at rest in micrometres, 1.27 to 3.65. Default: 2.2.</source>
        <translation>Con --isotonic: la longitud de sarcómero en reposo en micrómetros, de 1.27 a 3.65. Por omisión: 2.2.</translation>
    </message>
    <message>
        <source>Simulate isometric contractions of one model stimulated at these frequencies in Hz (commas between them, decimal points, above 0 and at most 1000; 1 Hz and below is a single pulse, a twitch) for 1 s, and print one line per frequency: the frequency and the peak force as a fraction of the tetanic force, separated by tabs.</source>
        <translation>Simular contracciones isométricas de un modelo estimulado a estas frecuencias en Hz (separadas por comas, puntos decimales, por encima de 0 y como máximo 1000; 1 Hz o menos es un pulso único, una sacudida) durante 1 s, e imprimir una línea por frecuencia: la frecuencia y la fuerza pico como fracción de la fuerza tetánica, separadas por tabuladores.</translation>
    </message>
    <message>
        <source>--start-length needs --isotonic L1,L2,...: it sets where the contractions begin</source>
        <translation>--start-length necesita --isotonic L1,L2,...: fija dónde empiezan las contracciones</translation>
    </message>
    <message>
        <source>--start-length: &quot;%1&quot; is not a sarcomere length (a number of micrometres above 1.27 and below 3.65)</source>
        <translation>--start-length: «%1» no es una longitud de sarcómero (un número de micrómetros mayor que 1.27 y menor que 3.65)</translation>
    </message>
    <message>
        <source>--isotonic, --length-tension, --stimulate and --fit cannot go together; give one</source>
        <translation>--isotonic, --length-tension, --stimulate y --fit no van juntos; indique uno</translation>
    </message>
    <message>
        <source>--length-tension: &quot;%1&quot; is not a length (a positive number of micrometres)</source>
        <translation>--length-tension: «%1» no es una longitud (un número positivo de micrómetros)</translation>
    </message>
    <message>
        <source>--length-tension: %1 µm lies outside the sarcomere lengths the muscle has, 1.27 to 3.65 µm</source>
        <translation>--length-tension: %1 µm está fuera de las longitudes de sarcómero del músculo, de 1.27 a 3.65 µm</translation>
    </message>
    <message>
        <source>--length-tension: at most 100 lengths</source>
        <translation>--length-tension: como máximo 100 longitudes</translation>
    </message>
    <message>
        <source>--stimulate: &quot;%1&quot; is not a frequency (a number of Hz above 0 and at most 1000)</source>
        <translation>--stimulate: «%1» no es una frecuencia (un número de Hz mayor que 0 y como máximo 1000)</translation>
    </message>
    <message>
        <source>--stimulate: at most 100 frequencies</source>
        <translation>--stimulate: como máximo 100 frecuencias</translation>
    </message>
    <message>
        <source>--output does not go with %1: it prints its figures</source>
        <translation>--output no va con %1: imprime sus cifras</translation>
    </message>
    <message>
        <source>%1 takes one model, not %2</source>
        <translation>%1 toma un modelo, no %2</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; is in the folder under a name that would be written; choose another folder</source>
        <translation>--output: «%1» está en la carpeta con un nombre que se escribiría; elija otra carpeta</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is &quot;%2&quot;, which is read for grading; choose another output file</source>
        <translation>-o: «%1» es «%2», que se lee para calificar; elija otro archivo de salida</translation>
    </message>
    <message>
        <source>--assign needs --secret WORD: a phrase only you know, which draws the muscles</source>
        <translation>--assign necesita --secret PALABRA: una frase que solo usted conozca, de la que se obtienen los músculos</translation>
    </message>
    <message>
        <source>--assign needs --output DIR: the folder for the students&apos; files and the key</source>
        <translation>--assign necesita --output CARPETA: la carpeta para los archivos de los estudiantes y la clave</translation>
    </message>
    <message>
        <source>--assign takes one lesson session at most: &quot;%1&quot; is not wanted</source>
        <translation>--assign admite como máximo una sesión de lección: «%1» sobra</translation>
    </message>
    <message>
        <source>--grade needs the students&apos; files: add them after the options</source>
        <translation>--grade necesita los archivos de los estudiantes: añádalos después de las opciones</translation>
    </message>
    <message>
        <source>--tolerance: &quot;%1&quot; is not a number from 0 to %2</source>
        <translation>--tolerance: «%1» no es un número de 0 a %2</translation>
    </message>
    <message>
        <source>Make a class&apos;s assignments: for each student of the roster (a CSV file whose first row names the columns: id, and optionally name) a session named from the id with a mystery muscle of its own, and key.csv with each student&apos;s muscle (id, name, seed, a, b, c, Fmax, Vmax, K), all in the folder given with --output. A session file given after the options is the lesson: its notes and experiment settings go to every student.</source>
        <translation>Crea las tareas de una clase: para cada estudiante de la lista (un archivo CSV cuya primera fila nombra las columnas: id y, opcionalmente, name) una sesión con el nombre del identificador y un músculo misterioso propio, y key.csv con el músculo de cada estudiante (id, name, seed, a, b, c, Fmax, Vmax, K), todo en la carpeta dada con --output. Una sesión dada después de las opciones es la lección: cada estudiante recibe sus notas y sus ajustes del experimento.</translation>
    </message>
    <message>
        <source>With --assign: the phrase each student&apos;s mystery muscle is drawn from, together with the student&apos;s id. The same roster and secret make the same files again. Other users of this computer may see it in the list of running programs.</source>
        <translation>Con --assign: la frase de la que se obtiene, junto con el identificador, el músculo misterioso de cada estudiante. La misma lista y el mismo secreto vuelven a dar los mismos archivos. Otros usuarios de este ordenador pueden verlo en la lista de programas en ejecución.</translation>
    </message>
    <message>
        <source>Grade the students&apos; assignment files given after the options against the key: a CSV line per file with the student, the answer and the true value of Fmax, Vmax and K, and the result (pass, fail or no answer), on standard output or into the file given with --output.</source>
        <translation>Califica según la clave los archivos de tarea de los estudiantes dados después de las opciones: una línea CSV por archivo con el estudiante, la respuesta y el valor verdadero de Fmax, Vmax y K, y el resultado (pass, fail o no answer), en la salida estándar o en el archivo dado con --output.</translation>
    </message>
    <message>
        <source>With --grade: how far each answer may lie from the true value, in percent of it. Default: 5.</source>
        <translation>Con --grade: cuánto puede alejarse cada respuesta del valor verdadero, en porcentaje de este. Por omisión: 5.</translation>
    </message>
    <message>
        <source>--secret needs --assign ROSTER.csv: it draws the students&apos; mystery muscles</source>
        <translation>--secret necesita --assign LISTA.csv: de él se obtienen los músculos misteriosos de los estudiantes</translation>
    </message>
    <message>
        <source>--tolerance needs --grade KEY.csv: it sets how far an answer may lie from the truth</source>
        <translation>--tolerance necesita --grade CLAVE.csv: fija cuánto puede alejarse una respuesta del valor verdadero</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot go together</source>
        <translation>--%1 y --%2 no pueden ir juntos</translation>
    </message>
    <message>
        <source>What the legend line of each curve of a multiple-curve graph names: k (its K, the default) or params (its model and parameters, which tell apart curves of the same K). A session&apos;s graph has the session&apos;s legend unless it is given.</source>
        <translation>Lo que nombra la línea de leyenda de cada curva de un gráfico de varias curvas: k (su K, por defecto) o params (su modelo y sus parámetros, que distinguen curvas con el mismo K). El gráfico de una sesión tiene la leyenda de la sesión si no se da la opción.</translation>
    </message>
    <message>
        <source>--legend names the curves of a graph; the chart of --isotonic has its own</source>
        <translation>--legend nombra las curvas de un gráfico; el gráfico de --isotonic tiene sus propias etiquetas</translation>
    </message>
    <message>
        <source>--legend: &quot;%1&quot; is not k or params</source>
        <translation>--legend: «%1» no es k ni params</translation>
    </message>
</context>
<context>
    <name>Compute</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Floating point underflow</source>
        <translation>Subdesbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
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
        <translation>n(x), unidos</translation>
    </message>
    <message>
        <source>n(x), isometric</source>
        <translation>n(x), isométrico</translation>
    </message>
    <message>
        <source>f(x), attachment</source>
        <translation>f(x), unión</translation>
    </message>
    <message>
        <source>g(x), detachment</source>
        <translation>g(x), separación</translation>
    </message>
    <message>
        <source>of largest</source>
        <translation>del máximo</translation>
    </message>
    <message>
        <source>E′, energy rate (isometric = 1)</source>
        <translation>E′, consumo de energía (isométrico = 1)</translation>
    </message>
    <message>
        <source>work rate</source>
        <translation>potencia mecánica</translation>
    </message>
    <message>
        <source>efficiency</source>
        <translation>rendimiento</translation>
    </message>
    <message>
        <source>At F′ = %1: V′ = %2 (%3 µm/s), E′ = %4; work rate %5 and efficiency %6 of their largest</source>
        <translation>Con F′ = %1: V′ = %2 (%3 µm/s), E′ = %4; potencia %5 y rendimiento %6 de su máximo</translation>
    </message>
    <message>
        <source>Attached bridges against the distance x from their sites</source>
        <translation>Puentes unidos según la distancia x a su sitio</translation>
    </message>
    <message>
        <source>Energy use, work and efficiency against the load</source>
        <translation>Consumo de energía, trabajo y rendimiento según la carga</translation>
    </message>
    <message>
        <source>Tensigraph cross-bridge view</source>
        <translation>Tensigraph, vista de los puentes cruzados</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>No se puede escribir el archivo «%1»: el nombre debe terminar en .png, .svg o .pdf</translation>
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
        <translation>curva</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>parámetro %1</translation>
    </message>
    <message>
        <source>parameter %1 text</source>
        <translation>parámetro %1 texto</translation>
    </message>
    <message>
        <source>parameter %1 value</source>
        <translation>parámetro %1 valor</translation>
    </message>
    <message>
        <source>F at Pmax</source>
        <translation>F en Pmax</translation>
    </message>
    <message>
        <source>V at Pmax</source>
        <translation>V en Pmax</translation>
    </message>
    <message>
        <source>F unit</source>
        <translation>unidad F</translation>
    </message>
    <message>
        <source>V unit</source>
        <translation>unidad V</translation>
    </message>
    <message>
        <source>P unit</source>
        <translation>unidad P</translation>
    </message>
    <message>
        <source>point</source>
        <translation>punto</translation>
    </message>
</context>
<context>
    <name>CurveWalk</name>
    <message>
        <source>The graph has no curves</source>
        <extracomment>Read out when the walk along the curves finds no curve</extracomment>
        <translation>El gráfico no tiene curvas</translation>
    </message>
    <message>
        <source>%1, maximum power</source>
        <extracomment>Read out at the load of maximum power; %1 is the values there, &quot;V = 2.32 cm/s, P = 53.67 cm·g/s&quot;</extracomment>
        <translation>%1, potencia máxima</translation>
    </message>
    <message>
        <source>%1, beyond the curves</source>
        <extracomment>Read out at a load beyond the end of every curve; %1 is the load, &quot;F = 105.00 g&quot;</extracomment>
        <translation>%1, más allá de las curvas</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>No hay memoria suficiente para terminar esta orden.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>This muscle cannot be simulated: its Fmax, Vmax or the slope of its curve at Fmax lies outside the range of numbers!</source>
        <translation>¡Este músculo no puede simularse: su Fmax, su Vmax o la pendiente de su curva en Fmax queda fuera del rango de los números!</translation>
    </message>
    <message>
        <source>The simulation of this muscle needs more than %1 steps: its parameters lie too far apart!</source>
        <translation>¡La simulación de este músculo necesita más de %1 pasos: sus parámetros están demasiado alejados entre sí!</translation>
    </message>
    <message>
        <source>Enter a load!</source>
        <translation>¡Escriba una carga!</translation>
    </message>
    <message>
        <source>The load must not be negative!</source>
        <translation>¡La carga no debe ser negativa!</translation>
    </message>
    <message>
        <source>A series holds at most %1 loads!</source>
        <translation>¡Una serie admite como máximo %1 cargas!</translation>
    </message>
    <message>
        <source>stimulus</source>
        <translation>estímulo</translation>
    </message>
    <message>
        <source>Tensigraph experiment</source>
        <translation>Experimento de Tensigraph</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg, .pdf or .csv</source>
        <translation>No se puede escribir el archivo «%1»: el nombre debe terminar en .png, .svg, .pdf o .csv</translation>
    </message>
    <message>
        <source>F = %1: not lifted</source>
        <translation>F = %1: no levantada</translation>
    </message>
    <message>
        <source> (before full activation)</source>
        <translation> (antes de la activación completa)</translation>
    </message>
    <message>
        <source>F = %1: latent period %2 ms, V = %3, shortening %4</source>
        <translation>F = %1: período de latencia %2 ms, V = %3, acortamiento %4</translation>
    </message>
    <message>
        <source>The muscle length must be greater than 0</source>
        <translation>La longitud del músculo debe ser mayor que 0</translation>
    </message>
    <message>
        <source>The stretch of the series elastic element must lie above 0 and at most 100 % of the muscle length</source>
        <translation>El estiramiento elástico en serie debe ser mayor que 0 y como máximo el 100 % de la longitud del músculo</translation>
    </message>
    <message>
        <source>The maximum shortening must lie above 0 and at most 100 % of the muscle length</source>
        <translation>El acortamiento máximo debe ser mayor que 0 y como máximo el 100 % de la longitud del músculo</translation>
    </message>
    <message>
        <source>The time constants must be greater than 0</source>
        <translation>Las constantes de tiempo deben ser mayores que 0</translation>
    </message>
    <message>
        <source>The stimulus and the recording after it must last more than 0 and at most 60 s in all</source>
        <translation>El estímulo y el registro posterior deben durar más de 0 y como máximo 60 s en total</translation>
    </message>
    <message>
        <source>The sampling interval must be greater than 0 and give at most 200,000 samples</source>
        <translation>El intervalo de muestreo debe ser mayor que 0 y dar como máximo 200.000 muestras</translation>
    </message>
    <message>
        <source>The noise must not be negative and the scatter at most 50 %</source>
        <translation>El ruido no debe ser negativo y la dispersión como máximo del 50 %</translation>
    </message>
    <message>
        <source>The muscle length must be at least 0.01 cm</source>
        <translation>La longitud del músculo debe ser de al menos 0,01 cm</translation>
    </message>
    <message>
        <source>The stretch of the series elastic element must be at least 0.1 % of the muscle length</source>
        <translation>El estiramiento elástico en serie debe ser de al menos el 0,1 % de la longitud del músculo</translation>
    </message>
    <message>
        <source>The solver could not simulate this contraction with these settings; settings nearer the defaults should work!</source>
        <translation>El resolvedor no pudo simular esta contracción con estos ajustes; ¡unos ajustes más cercanos a los predeterminados deberían funcionar!</translation>
    </message>
    <message>
        <source>An experiment holds at most %L1 contractions; clear the chart first</source>
        <translation>Un experimento contiene como máximo %L1 contracciones; borre primero el registro</translation>
    </message>
    <message>
        <source>An experiment holds at most %L1 samples in all, and %L2 contractions of %L3 samples hold more; clear the chart, or record for a shorter time or at a longer sampling interval</source>
        <translation>Un experimento contiene como máximo %L1 muestras en total, y %L2 contracciones de %L3 muestras contienen más; borre el registro, o registre durante menos tiempo o con un intervalo de muestreo más largo</translation>
    </message>
    <message>
        <source>The starting sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>La longitud inicial de los sarcómeros debe estar entre 1,27 y 3,65 µm</translation>
    </message>
    <message>
        <source>The decay time constant must be longer than the rise time constant</source>
        <translation>La constante de tiempo de caída debe ser más larga que la de subida</translation>
    </message>
    <message>
        <source>The delay must lie between 0 and 1000 ms</source>
        <translation>El retardo debe estar entre 0 y 1000 ms</translation>
    </message>
    <message>
        <source>The stimulus frequency must lie above 0 and at most 1000 Hz</source>
        <translation>La frecuencia de estímulo debe ser mayor que 0 y como máximo 1000 Hz</translation>
    </message>
    <message>
        <source>l = %1 µm: active %2, passive %3, total %4</source>
        <translation>l = %1 µm: activa %2, pasiva %3, total %4</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activa</translation>
    </message>
    <message>
        <source>passive</source>
        <translation>pasiva</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Z lines</source>
        <translation>líneas Z</translation>
    </message>
    <message>
        <source>full overlap</source>
        <translation>superposición completa</translation>
    </message>
    <message>
        <source>no overlap</source>
        <translation>sin superposición</translation>
    </message>
    <message>
        <source>peak</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>twitch</source>
        <translation>sacudida</translation>
    </message>
    <message>
        <source>%1: peak %2 of the tetanic force</source>
        <translation>%1: pico de %2 de la fuerza tetánica</translation>
    </message>
    <message>
        <source>Twitch-to-tetanus ratio: %1</source>
        <translation>Cociente sacudida/tétanos: %1</translation>
    </message>
    <message>
        <source>Fused from %1 Hz on</source>
        <translation>Fusionado a partir de %1 Hz</translation>
    </message>
    <message>
        <source>No frequency of the series gives a fused tetanus</source>
        <translation>Ninguna frecuencia de la serie da un tétanos fusionado</translation>
    </message>
    <message>
        <source>This session is an assignment: its mystery muscle stays as it is, hidden, until it is graded</source>
        <translation>Esta sesión es una tarea: su músculo misterioso sigue como está, oculto, hasta que se califique</translation>
    </message>
    <message>
        <source>A series holds at most %1 lengths or frequencies</source>
        <translation>Una serie admite como máximo %1 longitudes o frecuencias</translation>
    </message>
    <message>
        <source>A sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>Una longitud de sarcómero debe estar entre 1,27 y 3,65 µm</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Tensigraph graph</source>
        <translation>Gráfico de Tensigraph</translation>
    </message>
    <message>
        <source>Unable to make the PNG image: %1</source>
        <translation>No se puede crear la imagen PNG: %1</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>No se puede escribir el archivo «%1»: el nombre debe terminar en .png, .svg o .pdf</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Is a named pipe (FIFO), not an ordinary file</source>
        <translation>Es una tubería con nombre (FIFO), no un archivo normal</translation>
    </message>
    <message>
        <source>Is a device, not an ordinary file</source>
        <translation>Es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>Is a folder, not an ordinary file</source>
        <translation>Es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>Is a socket, not an ordinary file</source>
        <translation>Es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>Is not an ordinary file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>File too large (more than %1)</source>
        <translation>Archivo demasiado grande (más de %1)</translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot;: %2</source>
        <translation>No se puede guardar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to %1 file &quot;%2&quot;: %3</source>
        <translation>Archivo «%2»: no se puede %1: %3</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>the file takes no more bytes</source>
        <translation>el archivo no admite más bytes</translation>
    </message>
    <message>
        <source>/proc/self/fd/%1/%2</source>
        <translation>/proc/self/fd/%1/%2</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sin nombre de archivo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FitAxes</name>
    <message>
        <source>&amp;Fit axes to all curves</source>
        <translation>&amp;Ajustar los ejes a todas las curvas</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>A curve reaches beyond the axes of the first curve; the part beyond them is not shown.</source>
        <translation>Una curva sobrepasa los ejes de la primera curva; la parte que queda fuera no se muestra.</translation>
    </message>
    <message>
        <source>Curves beyond the axes</source>
        <translation>Curvas fuera de los ejes</translation>
    </message>
    <message>
        <source>Fit axes to all curves</source>
        <translation>Ajustar los ejes a todas las curvas</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>  ← maximum power</source>
        <translation>  ← potencia máxima</translation>
    </message>
</context>
<context>
    <name>Heading</name>
    <message>
        <source>Physiology: Tetanized Tensigraph.</source>
        <translation>Fisiología: Tensigraph tetanizado.</translation>
    </message>
</context>
<context>
    <name>LegendSetting</name>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>&amp;K values</source>
        <translation>Valores de &amp;K</translation>
    </message>
    <message>
        <source>Each curve of a multiple curves graph is named by its K</source>
        <translation>Cada curva de un gráfico de varias curvas se nombra por su K</translation>
    </message>
    <message>
        <source>&amp;Model and parameters</source>
        <translation>&amp;Modelo y parámetros</translation>
    </message>
    <message>
        <source>Each curve of a multiple curves graph is named by its model and parameters</source>
        <translation>Cada curva de un gráfico de varias curvas se nombra por su modelo y sus parámetros</translation>
    </message>
</context>
<context>
    <name>MeasuredData</name>
    <message>
        <source>Line %1 is not a load and a velocity: &quot;%2&quot;</source>
        <translation>La línea %1 no es una carga y una velocidad: «%2»</translation>
    </message>
    <message>
        <source>. The file is not in UTF-8; save it as UTF-8</source>
        <translation>. El archivo no está en UTF-8; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>There are no loads and velocities to read.</source>
        <translation>No hay cargas ni velocidades que leer.</translation>
    </message>
    <message>
        <source>The file is in %1; save it as UTF-8.</source>
        <translation>El archivo está en %1; guárdelo como UTF-8.</translation>
    </message>
    <message>
        <source>Unable to import file &quot;%1&quot;: %2</source>
        <translation>No se puede importar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>The isometric force Fmax must be greater than 0.</source>
        <translation>La fuerza isométrica Fmax debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Point %1 is not a finite number.</source>
        <translation>El punto %1 no es un número finito.</translation>
    </message>
    <message>
        <source>Point %1 has a negative load: loads cannot be negative.</source>
        <translation>El punto %1 tiene una carga negativa: las cargas no pueden ser negativas.</translation>
    </message>
    <message>
        <source>All loads are equal: the fit needs at least two different loads.</source>
        <translation>Todas las cargas son iguales: el ajuste necesita al menos dos cargas distintas.</translation>
    </message>
    <message>
        <source>the isometric force Fmax must be greater than 0.</source>
        <translation>la fuerza isométrica Fmax debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>There are more than 100,000 loads and velocities; at most 100,000 points can be read or fitted.</source>
        <translation>Hay más de 100&#xa0;000 cargas y velocidades; se pueden leer o ajustar como máximo 100&#xa0;000 puntos.</translation>
    </message>
    <message>
        <source>Row %1 has no velocity: fill it in or delete the row.</source>
        <translation>La fila %1 no tiene velocidad: rellénela o elimine la fila.</translation>
    </message>
    <message>
        <source>Row %1 has no load: fill it in or delete the row.</source>
        <translation>La fila %1 no tiene carga: rellénela o elimine la fila.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: the fit does not converge to a curve with a &gt; 0, b &gt; 0 and c &gt; a·b.</source>
        <translation>Ninguna curva de Hill se ajusta a estos puntos: el ajuste no converge a una curva con a &gt; 0, b &gt; 0 y c &gt; a·b.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation needs at least %1 points, one for each unknown (%2); there is 1.</source>
        <translation>El ajuste de la ecuación de Hill necesita al menos %1 puntos, uno por incógnita (%2); hay 1.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation needs at least %1 points, one for each unknown (%2); there are %3.</source>
        <translation>El ajuste de la ecuación de Hill necesita al menos %1 puntos, uno por incógnita (%2); hay %3.</translation>
    </message>
    <message>
        <source>Point %1 has a velocity of %2: relative errors (weights 1/V²) need every velocity above 0. Fit with equal weights, or leave the point out.</source>
        <translation>El punto %1 tiene una velocidad de %2: los errores relativos (pesos 1/V²) requieren que toda velocidad sea mayor que 0. Ajuste con pesos iguales o quite el punto.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: no velocity is above 0, and Hill&apos;s curve needs shortening velocities. Check that the second column holds the velocities.</source>
        <translation>Ninguna curva de Hill se ajusta a estos puntos: ninguna velocidad es mayor que 0, y la curva de Hill necesita velocidades de acortamiento. Compruebe que la segunda columna contiene las velocidades.</translation>
    </message>
    <message>
        <source>Point %1 has a velocity of %2, below -%3 % of the largest velocity (%4): a small negative velocity near Fmax is taken as measurement error, but this one is a lengthening muscle, outside Hill&apos;s equation for shortening. Leave the point out, or check its sign.</source>
        <translation>El punto %1 tiene una velocidad de %2, por debajo del -%3 % de la mayor velocidad (%4): una velocidad negativa pequeña cerca de Fmax se toma como error de medida, pero esta es la de un músculo que se alarga, fuera de la ecuación de Hill para el acortamiento. Quite el punto o compruebe su signo.</translation>
    </message>
    <message>
        <source>Point %1 has a load of %2 %3, above the fixed Fmax of %4 %3: no muscle shortens under a load above its isometric force. Fix Fmax at the isometric force measured on the same muscle, or leave it free.</source>
        <translation>El punto %1 tiene una carga de %2 %3, por encima de la Fmax fijada de %4 %3: ningún músculo se acorta con una carga mayor que su fuerza isométrica. Fije Fmax en la fuerza isométrica medida en el mismo músculo, o déjela libre.</translation>
    </message>
    <message>
        <source>There are only two different loads: the three unknowns a, b and c need at least three. Measure at a third load, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>Solo hay dos cargas distintas: las tres incógnitas a, b y c necesitan al menos tres. Mida con una tercera carga o fije Fmax en la fuerza isométrica medida en el mismo músculo.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: the velocities do not fall as the load rises, while Hill&apos;s curve falls from Vmax at no load to 0 at Fmax. Check that the first column holds the loads and the second the velocities.</source>
        <translation>Ninguna curva de Hill se ajusta a estos puntos: las velocidades no bajan al subir la carga, mientras que la curva de Hill baja de Vmax sin carga a 0 en Fmax. Compruebe que la primera columna contiene las cargas y la segunda las velocidades.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they lie on a straight line or bend the wrong way, without the hollow bend of Hill&apos;s curve. Measure more loads over the whole range.</source>
        <translation>Ninguna curva de Hill se ajusta a estos puntos: están en línea recta o se curvan al revés, sin la concavidad de la curva de Hill. Mida más cargas en todo el intervalo.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they lie on a straight line or bend the wrong way, without the hollow bend of Hill&apos;s curve, so a, b and c cannot be told apart. Measure more loads over the whole range, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>Ninguna curva de Hill se ajusta a estos puntos: están en línea recta o se curvan al revés, sin la concavidad de la curva de Hill, así que a, b y c no se pueden distinguir. Mida más cargas en todo el intervalo o fije Fmax en la fuerza isométrica medida en el mismo músculo.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they stop well short of Fmax (the slowest velocity is still %1 % of the fastest), so where the curve meets the load axis cannot be found from them. Fix Fmax at the isometric force measured on the same muscle, or measure heavier loads.</source>
        <translation>Ninguna curva de Hill se ajusta a estos puntos: se quedan lejos de Fmax (la velocidad más lenta es aún el %1 % de la más rápida), así que no permiten hallar dónde corta la curva el eje de cargas. Fije Fmax en la fuerza isométrica medida en el mismo músculo o mida cargas más pesadas.</translation>
    </message>
    <message>
        <source>The heaviest load is %1 % of the fitted Fmax: Fmax and K are extrapolated beyond the measurements and uncertain. Measure heavier loads, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>La carga más pesada es el %1 % de la Fmax ajustada: Fmax y K se extrapolan más allá de las medidas y son inciertas. Mida cargas más pesadas o fije Fmax en la fuerza isométrica medida en el mismo músculo.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1!</source>
        <extracomment>%1 is a whole message; the translation adds the language&apos;s exclamation marks</extracomment>
        <translation>¡%1!</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Hill&apos;s equation, full form</source>
        <translation>Ecuación de Hill, forma completa</translation>
    </message>
    <message>
        <source>Hill&apos;s equation, normalized form</source>
        <translation>Ecuación de Hill, forma normalizada</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics, 2-state model</source>
        <translation>Cinética de puentes cruzados, modelo de 2 estados</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics, 3-state model</source>
        <translation>Cinética de puentes cruzados, modelo de 3 estados</translation>
    </message>
    <message>
        <source>Huxley&apos;s sliding filament model</source>
        <translation>Modelo de filamentos deslizantes de Huxley</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
</context>
<context>
    <name>OnDemand</name>
    <message>
        <source>%1 is from another version of the program</source>
        <translation>%1 es de otra versión del programa</translation>
    </message>
    <message>
        <source>SVG files and printing are not available: %1. Installing the program again should mend it.</source>
        <translation>Los archivos SVG y la impresión no están disponibles: %1. Volver a instalar el programa debería solucionarlo.</translation>
    </message>
    <message>
        <source>Sound is not available: %1. Installing the program again should mend it.</source>
        <translation>El sonido no está disponible: %1. Volver a instalar el programa debería arreglarlo.</translation>
    </message>
    <message>
        <source>The curve cannot be played: %1</source>
        <translation>La curva no se puede reproducir: %1</translation>
    </message>
    <message>
        <source>there is no sound output on this computer</source>
        <translation>este ordenador no tiene salida de sonido</translation>
    </message>
    <message>
        <source>the sound output does not take 16-bit sound of one channel</source>
        <translation>la salida de sonido no admite sonido de 16 bits de un canal</translation>
    </message>
    <message>
        <source>the sound output refused to play</source>
        <translation>la salida de sonido se negó a reproducir</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>%1 → %2 transition rate must be greater than 0</source>
        <extracomment>%1 and %2 are the states, e.g. &quot;S₁&quot; and &quot;S₂&quot;</extracomment>
        <translation>La tasa de transición %1 → %2 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Parameter a must be greater than 0</source>
        <translation>El parámetro a debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Parameter b must be greater than 0</source>
        <translation>El parámetro b debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Parameter c must be greater than 0</source>
        <translation>El parámetro c debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Parameter c must be greater than a × b</source>
        <translation>El parámetro c debe ser mayor que a × b</translation>
    </message>
    <message>
        <source>Constant K must be greater than 0</source>
        <translation>La constante K debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Attachment rate fApp must be greater than 0</source>
        <translation>La tasa de unión fApp debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Detachment rate constant must be greater than 0</source>
        <translation>La constante de velocidad de separación debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Attachment rate f₁ must be greater than 0</source>
        <translation>La tasa de unión f₁ debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Detachment rate g₁ must be greater than 0</source>
        <translation>La tasa de separación g₁ debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Detachment rate g₂ must be greater than 0</source>
        <translation>La tasa de separación g₂ debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Attachment range h must be greater than 0</source>
        <translation>El alcance de unión h debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Detachment rate g₂ must be greater than 0.714 × (f₁ + g₁)</source>
        <translation>La tasa de separación g₂ debe ser mayor que 0,714 × (f₁ + g₁)</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>(fit)</source>
        <translation>(ajustada)</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>Parameters: </source>
        <translation>Parámetros: </translation>
    </message>
    <message>
        <source>K = %1;  F%2max = %3%4;  V%2max = %5%6;  P%2max = %7%8 at F%2 = %9%10, V%2 = %11%12</source>
        <translation>K = %1;  F%2max = %3%4;  V%2max = %5%6;  P%2max = %7%8 en F%2 = %9%10, V%2 = %11%12</translation>
    </message>
    <message>
        <source>Curve %1: %2</source>
        <translation>Curva %1: %2</translation>
    </message>
    <message>
        <source>%1 = %2 (fixed)</source>
        <translation>%1 = %2 (fijada)</translation>
    </message>
    <message>
        <source>%1 = %2, standard error %3, 95 % interval %4 to %5</source>
        <translation>%1 = %2, error estándar %3, intervalo del 95 % de %4 a %5</translation>
    </message>
    <message numerus="yes">
        <source>Fitted to %n measured points:</source>
        <translation>
            <numerusform>Ajustado a %n punto medido:</numerusform>
            <numerusform>Ajustado a %n puntos medidos:</numerusform>
        </translation>
    </message>
    <message>
        <source>Vmax = %1 µm/s (a half-sarcomere), %2 muscle lengths per second (sarcomeres of %3 µm)</source>
        <translation>Vmax = %1 µm/s (un hemisarcómero), %2 longitudes de músculo por segundo (sarcómeros de %3 µm)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 entries, more than %3</source>
        <translation>«%1» contiene %2 entradas, más de %3</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; is longer than %2 characters</source>
        <translation>el texto de «%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>«%1» no es %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no model: &quot;%2&quot;</source>
        <translation>«%1» no nombra ningún modelo: «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of curve: &quot;%2&quot; (V, P or VP)</source>
        <translation>«%1» no es un tipo de curva: «%2» (V, P o VP)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair of a load and a velocity</source>
        <translation>«%1» no es un par de carga y velocidad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where the curve&apos;s place on the graph gives %3</source>
        <translation>«%1» es %2, mientras que el lugar de la curva en el gráfico da %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 parameters; the model %3 has %4</source>
        <translation>«%1» contiene %2 parámetros; el modelo %3 tiene %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot; where the model %3 has &quot;%4&quot;</source>
        <translation>«%1» es «%2» donde el modelo %3 tiene «%4»</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; cannot be computed: %2</source>
        <translation>la curva «%1» no se puede calcular: %2</translation>
    </message>
    <message>
        <source>the parameters of &quot;%1&quot; are refused: %2</source>
        <translation>los parámetros de «%1» se rechazan: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot;, not a fitted quantity</source>
        <translation>«%1» es «%2», que no es una magnitud ajustada</translation>
    </message>
    <message>
        <source>the graph holds %1 curves; a graph holds one to five</source>
        <translation>el gráfico contiene %1 curvas; un gráfico contiene de una a cinco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has several curves with velocity and power, which draws one curve only</source>
        <translation>«%1» tiene varias curvas con velocidad y potencia, que dibuja una sola curva</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 curves on a single-curve graph</source>
        <translation>«%1» contiene %2 curvas en un gráfico de una sola curva</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, which does not follow the %3 curves on the graph</source>
        <translation>«%1» es %2, lo que no sigue a las %3 curvas del gráfico</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adds to a graph whose settings are not the session&apos;s</source>
        <translation>«%1» se añade a un gráfico cuyos ajustes no son los de la sesión</translation>
    </message>
    <message>
        <source>this is no session file: its JSON breaks off or is malformed at character %1 (%2)</source>
        <translation>no es un archivo de sesión: su JSON se interrumpe o está mal formado en el carácter %1 (%2)</translation>
    </message>
    <message>
        <source>this is no session file: it holds no JSON object</source>
        <translation>no es un archivo de sesión: no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <source>this is no session file: its &quot;format&quot; is not &quot;%1&quot;</source>
        <translation>no es un archivo de sesión: su «format» no es «%1»</translation>
    </message>
    <message>
        <source>it was made by a newer Tensigraph (session format version %1; this version reads %2)</source>
        <translation>fue creada por un Tensigraph más reciente (formato de sesión versión %1; esta versión lee %2)</translation>
    </message>
    <message>
        <source>&quot;model&quot; is not the variant &quot;hillFull&quot; or &quot;kinetics2State&quot; chooses</source>
        <translation>«model» no es la variante que elige «hillFull» o «kinetics2State»</translation>
    </message>
    <message>
        <source>&quot;multipleCurves&quot; is true with velocity and power, which draws one curve only</source>
        <translation>«multipleCurves» es true con velocidad y potencia, que dibuja una sola curva</translation>
    </message>
    <message>
        <source>Unable to open session &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la sesión «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 to 2^53</source>
        <translation>«%1» no es un número entero de 0 a 2^53</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has contractions but no muscle</source>
        <translation>«%1» tiene contracciones pero ningún músculo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more samples than %2 in all</source>
        <translation>«%1» contiene en total más de %2 muestras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a negative load</source>
        <translation>«%1» es una carga negativa</translation>
    </message>
    <message>
        <source>the contraction &quot;%1&quot; cannot be simulated: %2</source>
        <translation>la contracción «%1» no se puede simular: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a session and takes more than %2 bytes</source>
        <translation>«%1» no forma parte de una sesión y ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>it holds more than %1 numbers, texts and lists, more than any session holds</source>
        <translation>contiene más de %1 números, textos y listas, más que cualquier sesión</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds lists or objects %2 deep, deeper than any session</source>
        <translation>«%1» contiene listas u objetos con %2 niveles de profundidad, más que cualquier sesión</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot;, which is not the parameter&apos;s value %3</source>
        <translation>«%1» es «%2», que no es el valor %3 del parámetro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is refused: %2 (&quot;%3&quot; is %4)</source>
        <translation>«%1» se rechaza: %2 («%3» es %4)</translation>
    </message>
    <message>
        <source>it is in %1; save it as UTF-8</source>
        <translation>está en %1; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty</source>
        <translation>«%1» está vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0</source>
        <translation>«%1» no es un número mayor que 0</translation>
    </message>
    <message>
        <source>&quot;assignment&quot; needs the experiment&apos;s mystery muscle, not revealed</source>
        <translation>«assignment» necesita el músculo misterioso del experimento, sin revelar</translation>
    </message>
    <message>
        <source>it is no assignment: it names no student</source>
        <translation>no es una tarea: no nombra a ningún estudiante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no legend: &quot;%2&quot; (K or parameters)</source>
        <translation>«%1» no es una leyenda: «%2» (K o parameters)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a sarcomere length from 1.27 to 3.65 µm</source>
        <translation>«%1» es %2, que no es una longitud de sarcómero de 1,27 a 3,65 µm</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a frequency above 0 and at most 1000 Hz</source>
        <translation>«%1» es %2, que no es una frecuencia mayor que 0 y como máximo 1000 Hz</translation>
    </message>
    <message>
        <source>the series &quot;%1&quot; cannot be simulated: %2</source>
        <translation>la serie «%1» no se puede simular: %2</translation>
    </message>
</context>
<context>
    <name>TBackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TClassCommands</name>
    <message>
        <source>Session no&amp;tes…</source>
        <translation>No&amp;tas de la sesión…</translation>
    </message>
    <message>
        <source>Assign&amp;ments</source>
        <translation>Tarea&amp;s</translation>
    </message>
    <message>
        <source>&amp;Make…</source>
        <translation>&amp;Crear…</translation>
    </message>
    <message>
        <source>&amp;Answer…</source>
        <translation>&amp;Responder…</translation>
    </message>
    <message>
        <source>&amp;Grade…</source>
        <translation>Ca&amp;lificar…</translation>
    </message>
    <message>
        <source>Shows the notes of this session beside the window</source>
        <translation>Muestra las notas de esta sesión junto a la ventana</translation>
    </message>
    <message>
        <source>Makes a session with a mystery muscle of their own for each student of a roster</source>
        <translation>Crea para cada estudiante de una lista una sesión con su propio músculo misterioso</translation>
    </message>
    <message>
        <source>Gives the Fmax, Vmax and K of this assignment&apos;s mystery muscle</source>
        <translation>Da Fmax, Vmax y K del músculo misterioso de esta tarea</translation>
    </message>
    <message>
        <source>Grades the students&apos; answers against the key</source>
        <translation>Califica las respuestas de los estudiantes según la clave</translation>
    </message>
</context>
<context>
    <name>TCurveAccess</name>
    <message>
        <source>P&amp;lay curve</source>
        <translation>&amp;Reproducir la curva</translation>
    </message>
    <message>
        <source>Show &amp;values…</source>
        <translation>Mostrar los &amp;valores…</translation>
    </message>
    <message>
        <source>&amp;Walk along the curve</source>
        <translation>Recorrer la curva con el &amp;teclado</translation>
    </message>
    <message>
        <source>Hear the curves: the pitch rises with the value as the load goes from 0 to Fmax; a click marks maximum power. Escape stops it.</source>
        <translation>Oír las curvas: el tono sube con el valor mientras la carga va de 0 a Fmax; un clic marca la potencia máxima. Esc lo detiene.</translation>
    </message>
    <message>
        <source>A table of the load, velocity and power of each curve</source>
        <translation>Una tabla de la carga, la velocidad y la potencia de cada curva</translation>
    </message>
    <message>
        <source>Move along the curves with the arrow keys, Page Up and Page Down, Home and End</source>
        <translation>Recorrer las curvas con las flechas, Re Pág y Av Pág, Inicio y Fin</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Detener el sonido</translation>
    </message>
    <message>
        <source>Playing the velocity curve</source>
        <translation>Sonando la curva de velocidad</translation>
    </message>
    <message>
        <source>Playing the power curve</source>
        <translation>Sonando la curva de potencia</translation>
    </message>
    <message>
        <source>Playing curve %1 of %2, K = %3: velocity</source>
        <extracomment>%1 and %2 count the curves, %3 is the curve&apos;s K</extracomment>
        <translation>Sonando la curva %1 de %2, K = %3: velocidad</translation>
    </message>
    <message>
        <source>Playing curve %1 of %2, K = %3: power</source>
        <translation>Sonando la curva %1 de %2, K = %3: potencia</translation>
    </message>
    <message>
        <source>Sound stopped</source>
        <translation>Sonido detenido</translation>
    </message>
</context>
<context>
    <name>TCurveValuesModel</name>
    <message>
        <source>maximum velocity</source>
        <translation>velocidad máxima</translation>
    </message>
    <message>
        <source>maximum power</source>
        <translation>potencia máxima</translation>
    </message>
    <message>
        <source>maximum load</source>
        <translation>carga máxima</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Carga %1</translation>
    </message>
    <message>
        <source>Velocity %1</source>
        <translation>Velocidad %1</translation>
    </message>
    <message>
        <source>Power %1</source>
        <translation>Potencia %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>TDocument</name>
    <message>
        <source>Edit of the measured data</source>
        <translation>Edición de los datos medidos</translation>
    </message>
    <message>
        <source>Rows added to the measured data</source>
        <translation>Filas añadidas a los datos medidos</translation>
    </message>
    <message>
        <source>Rows deleted from the measured data</source>
        <translation>Filas eliminadas de los datos medidos</translation>
    </message>
    <message>
        <source>Measured data replaced</source>
        <translation>Datos medidos sustituidos</translation>
    </message>
    <message>
        <source>Change of model</source>
        <translation>Cambio de modelo</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Measured points on the graph</source>
        <translation>Puntos medidos en el gráfico</translation>
    </message>
    <message>
        <source>Use in the model</source>
        <translation>Usar en el modelo</translation>
    </message>
    <message>
        <source>Fit axes to all curves</source>
        <translation>Ajustar los ejes a todas las curvas</translation>
    </message>
    <message>
        <source>This work cannot be drawn again as it was kept.</source>
        <translation>Este trabajo no se puede volver a dibujar tal como se guardó.</translation>
    </message>
    <message>
        <source>Edit of the notes</source>
        <translation>Edición de las notas</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>The notes hold at most %1 characters</source>
        <translation>Las notas admiten como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>This session is no assignment: it takes no answers</source>
        <translation>Esta sesión no es una tarea: no admite respuestas</translation>
    </message>
    <message>
        <source>Every answer must be a number greater than 0</source>
        <translation>Cada respuesta debe ser un número mayor que 0</translation>
    </message>
</context>
<context>
    <name>TGraphCommands</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>No se puede escribir el archivo «%1»: el nombre debe terminar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>Unable to print the graph</source>
        <translation>No se puede imprimir el gráfico</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Guardar el gráfico como</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Exportar los datos</translation>
    </message>
    <message>
        <source>Print graph</source>
        <translation>Imprimir el gráfico</translation>
    </message>
    <message>
        <source>PNG image, 2× (*.png)</source>
        <translation>Imagen PNG, 2× (*.png)</translation>
    </message>
    <message>
        <source>PNG image, 4× (*.png)</source>
        <translation>Imagen PNG, 4× (*.png)</translation>
    </message>
    <message>
        <source>&amp;Copy graph</source>
        <translation>&amp;Copiar el gráfico</translation>
    </message>
    <message>
        <source>&amp;Save graph as…</source>
        <translation>&amp;Guardar el gráfico como…</translation>
    </message>
    <message>
        <source>&amp;Export data…</source>
        <translation>&amp;Exportar los datos…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Copy the graph to the clipboard as a picture</source>
        <translation>Copiar el gráfico al portapapeles como imagen</translation>
    </message>
    <message>
        <source>Save the graph as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Guardar el gráfico como imagen PNG, dibujo SVG o documento PDF</translation>
    </message>
    <message>
        <source>Write the points of the curves on the graph to a CSV table</source>
        <translation>Escribir los puntos de las curvas del gráfico en una tabla CSV</translation>
    </message>
    <message>
        <source>Print the graph on a page of its own</source>
        <translation>Imprimir el gráfico en una página propia</translation>
    </message>
    <message>
        <source>Graph copied</source>
        <translation>Gráfico copiado</translation>
    </message>
    <message>
        <source>Graph saved as %1</source>
        <translation>Gráfico guardado como %1</translation>
    </message>
    <message>
        <source>Data exported to %1</source>
        <translation>Datos exportados a %1</translation>
    </message>
    <message>
        <source>Graph commands</source>
        <translation>Órdenes del gráfico</translation>
    </message>
</context>
<context>
    <name>TSessionCommands</name>
    <message>
        <source>Hill&apos;s equation: the worked example</source>
        <translation>Ecuación de Hill: el ejemplo resuelto</translation>
    </message>
    <message>
        <source>The four models at one K</source>
        <translation>Los cuatro modelos con un mismo K</translation>
    </message>
    <message>
        <source>A family of K values</source>
        <translation>Una familia de valores de K</translation>
    </message>
    <message>
        <source>Measured data and their fit</source>
        <translation>Datos medidos y su ajuste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>the new session</source>
        <translation>la nueva sesión</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save the changes to %1 first?</source>
        <translation>¿Guardar antes los cambios de %1?</translation>
    </message>
    <message>
        <source>Tensigraph sessions (*.tensigraph);;All files (*)</source>
        <translation>Sesiones de Tensigraph (*.tensigraph);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save session</source>
        <translation>Guardar sesión</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Abrir sesión</translation>
    </message>
    <message>
        <source>Opens the example as a new session</source>
        <translation>Abre el ejemplo como una sesión nueva</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Recuperar el trabajo sin guardar</translation>
    </message>
    <message>
        <source>Tensigraph did not end properly last time. Restore the work that was not saved?</source>
        <translation>Tensigraph no se cerró correctamente la última vez. ¿Restaurar el trabajo que no se guardó?</translation>
    </message>
    <message>
        <source>Hill 1938: frog sartorius at 0 °C</source>
        <translation>Hill 1938: sartorio de rana a 0 °C</translation>
    </message>
    <message>
        <source>Slow and fast rat muscle fibres</source>
        <translation>Fibras musculares lentas y rápidas de rata</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation>&amp;No hay archivos recientes</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>%1 other Tensigraph windows keep their copies</source>
        <translation>otras %1 ventanas de Tensigraph ya guardan sus copias</translation>
    </message>
    <message>
        <source>Unsaved work cannot be copied for recovery after a crash: %1. Tensigraph keeps trying.</source>
        <translation>El trabajo sin guardar no se puede copiar para recuperarlo tras un fallo: %1. Tensigraph lo sigue intentando.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>TfCrossBridge</name>
    <message>
        <source>Cross-bridge view</source>
        <translation>Vista de los puentes cruzados</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Guardar el gráfico como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimir el gráfico</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>&amp;Copiar el gráfico</translation>
    </message>
    <message>
        <source>&amp;Save chart as…</source>
        <translation>&amp;Guardar el gráfico como…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Load F′:</source>
        <translation>&amp;Carga F′:</translation>
    </message>
    <message>
        <source>Load, in thousandths of the isometric force</source>
        <translation>Carga, en milésimas de la fuerza isométrica</translation>
    </message>
    <message>
        <source>Load F′</source>
        <translation>Carga F′</translation>
    </message>
    <message>
        <source>The load as a fraction of the isometric force P₀, from 0 to 1</source>
        <translation>La carga como fracción de la fuerza isométrica P₀, de 0 a 1</translation>
    </message>
    <message>
        <source>A&amp;dd to measured data</source>
        <translation>Aña&amp;dir a los datos medidos</translation>
    </message>
    <message>
        <source>Hand ten points of the curve (F′ = 0, 0.1, …, 0.9) to the measured data, to fit Hill&apos;s equation to them</source>
        <translation>Pasar diez puntos de la curva (F′ = 0; 0,1; …; 0,9) a los datos medidos, para ajustarles la ecuación de Hill</translation>
    </message>
    <message>
        <source>Attached bridges, energy, work and efficiency</source>
        <translation>Puentes unidos, energía, trabajo y rendimiento</translation>
    </message>
    <message>
        <source>Add to measured data</source>
        <translation>Añadir a los datos medidos</translation>
    </message>
    <message>
        <source>Press Compute in the main window: the view shows the muscle computed last.</source>
        <translation>Pulse Calcular en la ventana principal: la vista muestra el último músculo calculado.</translation>
    </message>
    <message>
        <source>Choose Huxley&apos;s sliding filament model in the main window&apos;s Model menu and press Compute.</source>
        <translation>Elija el modelo de filamentos deslizantes de Huxley en el menú Modelo de la ventana principal y pulse Calcular.</translation>
    </message>
    <message>
        <source>The load F′ must lie between 0 and 1!</source>
        <translation>¡La carga F′ debe estar entre 0 y 1!</translation>
    </message>
    <message>
        <source>Ten points of the curve added to the measured data</source>
        <translation>Diez puntos de la curva añadidos a los datos medidos</translation>
    </message>
    <message>
        <source>Chart copied</source>
        <translation>Gráfico copiado</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Gráfico guardado como %1</translation>
    </message>
    <message>
        <source>Unable to print the chart</source>
        <translation>No se puede imprimir el gráfico</translation>
    </message>
    <message>
        <source>Cross-&amp;bridge view…</source>
        <translation>Vista de &amp;puentes cruzados…</translation>
    </message>
    <message>
        <source>The attached bridges and the energy of Huxley&apos;s model at a load</source>
        <translation>Los puentes unidos y la energía del modelo de Huxley con una carga</translation>
    </message>
</context>
<context>
    <name>TfExperiment</name>
    <message>
        <source>%1 must not be negative!</source>
        <translation>%1: ¡el valor no debe ser negativo!</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Guardar el registro como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;CSV table (*.csv)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf);;Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimir el registro</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>&amp;Copiar el registro</translation>
    </message>
    <message>
        <source>&amp;Save chart as…</source>
        <translation>&amp;Guardar el registro como…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Afterload</source>
        <translation>Poscarga</translation>
    </message>
    <message>
        <source>S&amp;timulate</source>
        <translation>Es&amp;timular</translation>
    </message>
    <message>
        <source>&amp;Afterload:</source>
        <translation>&amp;Poscarga:</translation>
    </message>
    <message>
        <source>Loads of a series</source>
        <translation>Cargas de una serie</translation>
    </message>
    <message>
        <source>e.g. 10; 20; 40; 60</source>
        <translation>p.&#xa0;ej. 10; 20; 40; 60</translation>
    </message>
    <message>
        <source>Run a &amp;series</source>
        <translation>Medir una &amp;serie</translation>
    </message>
    <message>
        <source>&amp;Loads:</source>
        <translation>&amp;Cargas:</translation>
    </message>
    <message>
        <source>A&amp;dd to measured data</source>
        <translation>Aña&amp;dir a los datos medidos</translation>
    </message>
    <message>
        <source>Clea&amp;r chart</source>
        <translation>Bo&amp;rrar el registro</translation>
    </message>
    <message>
        <source>Tetanus</source>
        <translation>Tétanos</translation>
    </message>
    <message>
        <source>Activation time constant</source>
        <translation>Constante de tiempo de activación</translation>
    </message>
    <message>
        <source>Muscle length L0</source>
        <translation>Longitud del músculo L0</translation>
    </message>
    <message>
        <source>Series elastic stretch at Fmax</source>
        <translation>Estiramiento elástico en serie en Fmax</translation>
    </message>
    <message>
        <source>% of L0</source>
        <translation>% de L0</translation>
    </message>
    <message>
        <source>Maximum shortening</source>
        <translation>Acortamiento máximo</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Force noise SD</source>
        <translation>DE del ruido de fuerza</translation>
    </message>
    <message>
        <source>Length noise SD</source>
        <translation>DE del ruido de longitud</translation>
    </message>
    <message>
        <source>Trial scatter</source>
        <translation>Dispersión entre ensayos</translation>
    </message>
    <message>
        <source>Force and shortening against time</source>
        <translation>Fuerza y acortamiento frente al tiempo</translation>
    </message>
    <message>
        <source>Contractions measured</source>
        <translation>Contracciones medidas</translation>
    </message>
    <message>
        <source>Stimulate</source>
        <translation>Estimular</translation>
    </message>
    <message>
        <source>Run a series</source>
        <translation>Medir una serie</translation>
    </message>
    <message>
        <source>Add to measured data</source>
        <translation>Añadir a los datos medidos</translation>
    </message>
    <message>
        <source>Clear chart</source>
        <translation>Borrar el registro</translation>
    </message>
    <message>
        <source>The tetanus</source>
        <translation>El tétanos</translation>
    </message>
    <message>
        <source>The activation time constant</source>
        <translation>La constante de tiempo de activación</translation>
    </message>
    <message>
        <source>The series elastic stretch</source>
        <translation>El estiramiento elástico en serie</translation>
    </message>
    <message>
        <source>The maximum shortening</source>
        <translation>El acortamiento máximo</translation>
    </message>
    <message>
        <source>The muscle length</source>
        <translation>La longitud del músculo</translation>
    </message>
    <message>
        <source>The seed</source>
        <translation>La semilla</translation>
    </message>
    <message>
        <source>The seed must be a whole number of at most 16 digits!</source>
        <translation>¡La semilla debe ser un número entero de 16 cifras como máximo!</translation>
    </message>
    <message>
        <source>The force noise</source>
        <translation>El ruido de fuerza</translation>
    </message>
    <message>
        <source>The length noise</source>
        <translation>El ruido de longitud</translation>
    </message>
    <message>
        <source>The trial scatter</source>
        <translation>La dispersión entre ensayos</translation>
    </message>
    <message>
        <source>Muscle: %1; %2</source>
        <translation>Músculo: %1; %2</translation>
    </message>
    <message>
        <source>of Fmax</source>
        <translation>de Fmax</translation>
    </message>
    <message>
        <source>of L0</source>
        <translation>de L0</translation>
    </message>
    <message>
        <source>Unable to print the chart</source>
        <translation>No se puede imprimir el registro</translation>
    </message>
    <message>
        <source>E&amp;xperiment…</source>
        <translation>E&amp;xperimento…</translation>
    </message>
    <message>
        <source>&amp;Mystery muscle</source>
        <translation>&amp;Músculo misterioso</translation>
    </message>
    <message>
        <source>Mystery muscle</source>
        <translation>Músculo misterioso</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>Re&amp;velar</translation>
    </message>
    <message>
        <source>The mystery muscle and the fit</source>
        <translation>El músculo misterioso y el ajuste</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Revelar</translation>
    </message>
    <message>
        <source>Fit of the measured data</source>
        <translation>Ajuste de los datos medidos</translation>
    </message>
    <message>
        <source>Muscle: the mystery muscle of seed %1, Hill&apos;s full equation, revealed below</source>
        <translation>Músculo: el músculo misterioso de la semilla %1, ecuación completa de Hill, revelado abajo</translation>
    </message>
    <message>
        <source>Muscle: a mystery muscle drawn from seed %1; its parameters stay hidden until Reveal</source>
        <translation>Músculo: un músculo misterioso obtenido de la semilla %1; sus parámetros siguen ocultos hasta «Revelar»</translation>
    </message>
    <message>
        <source>Chart copied</source>
        <translation>Registro copiado</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Registro guardado como %1</translation>
    </message>
    <message>
        <source>The next contraction draws the mystery muscle of seed %1 and begins a new recording.</source>
        <translation>La siguiente contracción saca el músculo misterioso de la semilla %1 y empieza un registro nuevo.</translation>
    </message>
    <message>
        <source>Experiments</source>
        <translation>Experimentos</translation>
    </message>
    <message>
        <source>&amp;Isotonic</source>
        <translation>&amp;Isotónico</translation>
    </message>
    <message>
        <source>Starting length</source>
        <translation>Longitud inicial</translation>
    </message>
    <message>
        <source>Relaxation time constant</source>
        <translation>Constante de relajación</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>L&amp;ength–tension</source>
        <translation>L&amp;ongitud–tensión</translation>
    </message>
    <message>
        <source>Sarcomere lengths (µm):</source>
        <translation>Longitudes de sarcómero (µm):</translation>
    </message>
    <message>
        <source>Sarcomere lengths</source>
        <translation>Longitudes de sarcómero</translation>
    </message>
    <message>
        <source>e.g. 1.6; 1.9; 2.1; 2.5; 2.9; 3.3; 3.6</source>
        <translation>p. ej. 1,6; 1,9; 2,1; 2,5; 2,9; 3,3; 3,6</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>Run the length–tension series</source>
        <translation>Ejecutar la serie longitud–tensión</translation>
    </message>
    <message>
        <source>Force against time and against sarcomere length</source>
        <translation>Fuerza frente al tiempo y frente a la longitud de sarcómero</translation>
    </message>
    <message>
        <source>Isometric forces measured</source>
        <translation>Fuerzas isométricas medidas</translation>
    </message>
    <message>
        <source>T&amp;witch and tetanus</source>
        <translation>Sac&amp;udida y tétanos</translation>
    </message>
    <message>
        <source>Frequencies (Hz):</source>
        <translation>Frecuencias (Hz):</translation>
    </message>
    <message>
        <source>Stimulus frequencies</source>
        <translation>Frecuencias de estímulo</translation>
    </message>
    <message>
        <source>e.g. 1; 5; 10; 20; 50; 100</source>
        <translation>p. ej. 1; 5; 10; 20; 50; 100</translation>
    </message>
    <message>
        <source>Run the frequency series</source>
        <translation>Ejecutar la serie de frecuencias</translation>
    </message>
    <message>
        <source>Force against time and peak force against frequency</source>
        <translation>Fuerza frente al tiempo y fuerza pico frente a la frecuencia</translation>
    </message>
    <message>
        <source>Peak forces measured</source>
        <translation>Fuerzas pico medidas</translation>
    </message>
    <message>
        <source>The starting length</source>
        <translation>La longitud inicial</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>El retardo</translation>
    </message>
    <message>
        <source>The frequency</source>
        <translation>La frecuencia</translation>
    </message>
    <message>
        <source>The relaxation time constant</source>
        <translation>La constante de relajación</translation>
    </message>
    <message>
        <source>A sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>Una longitud de sarcómero debe estar entre 1,27 y 3,65 µm</translation>
    </message>
    <message>
        <source>A frequency must lie above 0 and at most 1000 Hz</source>
        <translation>Una frecuencia debe ser mayor que 0 y como máximo 1000 Hz</translation>
    </message>
    <message>
        <source>Velocities measured before the muscle was fully active: %1. They lie below its own. Add them too?</source>
        <translation>Velocidades medidas antes de la activación completa del músculo: %1. Son inferiores a las suyas. ¿Añadirlas también?</translation>
    </message>
    <message>
        <source>Rows in the measured data: %1. Add the new measurements after them, or put them in their place?</source>
        <translation>Filas en los datos medidos: %1. ¿Añadir las nuevas mediciones tras ellas o ponerlas en su lugar?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Muscle: the mystery muscle of this assignment (seed %1): find its Fmax, Vmax and K</source>
        <translation>Músculo: el músculo misterioso de esta tarea (semilla %1): encuentre su Fmax, Vmax y K</translation>
    </message>
</context>
<context>
    <name>TfGrades</name>
    <message>
        <source>Grades</source>
        <translation>Calificaciones</translation>
    </message>
    <message>
        <source>&amp;Key…</source>
        <translation>&amp;Clave…</translation>
    </message>
    <message>
        <source>No key chosen</source>
        <translation>Ninguna clave elegida</translation>
    </message>
    <message>
        <source>&amp;Files…</source>
        <translation>&amp;Archivos…</translation>
    </message>
    <message>
        <source>No files chosen</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Tolerance in percent</source>
        <translation>Tolerancia en porcentaje</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerancia:</translation>
    </message>
    <message>
        <source>&amp;Grade</source>
        <translation>Ca&amp;lificar</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Fmax answer</source>
        <translation>Fmax respuesta</translation>
    </message>
    <message>
        <source>Fmax true</source>
        <translation>Fmax real</translation>
    </message>
    <message>
        <source>Vmax answer</source>
        <translation>Vmax respuesta</translation>
    </message>
    <message>
        <source>Vmax true</source>
        <translation>Vmax real</translation>
    </message>
    <message>
        <source>K answer</source>
        <translation>K respuesta</translation>
    </message>
    <message>
        <source>K true</source>
        <translation>K real</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Files not graded</source>
        <translation>Archivos no calificados</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Choose the key</source>
        <translation>Elegir la clave</translation>
    </message>
    <message>
        <source>Choose the students&apos; files</source>
        <translation>Elegir los archivos de los estudiantes</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Calificar</translation>
    </message>
    <message>
        <source>Export the grades</source>
        <translation>Exportar las calificaciones</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>CSV tables (*.csv);;All files (*)</source>
        <translation>Tablas CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Students&apos; files</source>
        <translation>Archivos de los estudiantes</translation>
    </message>
    <message>
        <source>Tensigraph sessions (*.tensigraph);;All files (*)</source>
        <translation>Sesiones de Tensigraph (*.tensigraph);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading…</source>
        <translation>Calificando…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>aprobado</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>suspenso</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Grades saved as %1</source>
        <translation>Calificaciones guardadas como %1</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfMakeAssignments</name>
    <message>
        <source>Make assignments</source>
        <translation>Crear tareas</translation>
    </message>
    <message>
        <source>Each student of the roster gets a session named from the id, with a mystery muscle of their own drawn from the secret and the id. key.csv in the same folder holds every muscle: keep it and the secret to yourself.</source>
        <translation>Cada estudiante de la lista recibe una sesión con el nombre de su identificador y un músculo misterioso propio, obtenido del secreto y del identificador. key.csv, en la misma carpeta, contiene todos los músculos: guárdelo para usted, junto con el secreto.</translation>
    </message>
    <message>
        <source>Roster file</source>
        <translation>Archivo de la lista</translation>
    </message>
    <message>
        <source>CSV with the columns id and name</source>
        <translation>CSV con las columnas id y name</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Choose the roster file</source>
        <translation>Elegir el archivo de la lista</translation>
    </message>
    <message>
        <source>&amp;Roster:</source>
        <translation>&amp;Lista:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secreto</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Secret:</source>
        <translation>&amp;Secreto:</translation>
    </message>
    <message>
        <source>Folder for the assignments</source>
        <translation>Carpeta de las tareas</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>Give every student this session&apos;s &amp;notes and experiment settings</source>
        <translation>Dar a cada estudiante las &amp;notas y los ajustes del experimento de esta sesión</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>C&amp;rear</translation>
    </message>
    <message>
        <source>Show the secret</source>
        <translation>Mostrar el secreto</translation>
    </message>
    <message>
        <source>Give every student this session&apos;s notes and experiment settings</source>
        <translation>Dar a cada estudiante las notas y los ajustes del experimento de esta sesión</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.txt);;All files (*)</source>
        <translation>Tablas CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the roster: a CSV file with a column id</source>
        <translation>Elija la lista: un archivo CSV con una columna id</translation>
    </message>
    <message>
        <source>Choose the folder for the students&apos; files and the key</source>
        <translation>Elija la carpeta para los archivos de los estudiantes y la clave</translation>
    </message>
    <message>
        <source>Type the secret: a phrase only you know</source>
        <translation>Escriba el secreto: una frase que solo usted conozca</translation>
    </message>
    <message>
        <source>Making assignments…</source>
        <translation>Creando las tareas…</translation>
    </message>
    <message>
        <source>The roster is in the folder under a name that would be written: choose another folder</source>
        <translation>La lista está en la carpeta con un nombre que se escribiría: elija otra carpeta</translation>
    </message>
    <message numerus="yes">
        <source>%n assignment(s) and key.csv are in %1.</source>
        <translation>
            <numerusform>%n tarea y key.csv están en %1.</numerusform>
            <numerusform>%n tareas y key.csv están en %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfMeasured</name>
    <message>
        <source>Measured data</source>
        <translation>Datos medidos</translation>
    </message>
    <message>
        <source>Loads and velocities</source>
        <translation>Cargas y velocidades</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>&amp;Añadir fila</translation>
    </message>
    <message>
        <source>&amp;Delete rows</source>
        <translation>&amp;Eliminar filas</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>Fix F&amp;max at</source>
        <translation>Fijar F&amp;max en</translation>
    </message>
    <message>
        <source>Fixed Fmax</source>
        <translation>Fmax fijada</translation>
    </message>
    <message>
        <source>&amp;Fit Hill&apos;s equation</source>
        <translation>Ajus&amp;tar la ecuación de Hill</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error estándar</translation>
    </message>
    <message>
        <source>Residual SD</source>
        <translation>DE residual</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>&amp;Use in the model</source>
        <translation>&amp;Usar en el modelo</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save measured data</source>
        <translation>Guardar los datos medidos</translation>
    </message>
    <message>
        <source>Import measured data</source>
        <translation>Importar datos medidos</translation>
    </message>
    <message>
        <source>Importing measured data…</source>
        <translation>Importando datos medidos…</translation>
    </message>
    <message>
        <source>The table holds no loads and velocities to save.</source>
        <translation>La tabla no contiene cargas ni velocidades que guardar.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation…</source>
        <translation>Ajustando la ecuación de Hill…</translation>
    </message>
    <message>
        <source>Standard error of %1</source>
        <translation>Error estándar de %1</translation>
    </message>
    <message>
        <source>&amp;Relative errors (weights 1/V²)</source>
        <translation>Errores &amp;relativos (pesos 1/V²)</translation>
    </message>
    <message>
        <source>Relative errors</source>
        <translation>Errores relativos</translation>
    </message>
    <message>
        <source>Weigh each velocity by 1/V², for errors that grow with the velocity (a fixed percentage of it). Leave it off when every velocity is measured with about the same error in cm/s.</source>
        <translation>Pondera cada velocidad por 1/V², para errores que crecen con la velocidad (un porcentaje fijo de ella). Déjelo desactivado cuando cada velocidad se mide con aproximadamente el mismo error en cm/s.</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>Intervalo del 95 %</translation>
    </message>
    <message>
        <source>95 % interval of %1</source>
        <translation>Intervalo del 95 % de %1</translation>
    </message>
    <message>
        <source>R² = 1 − Σ(V − fitted V)² / Σ(V − mean V)², the share of the velocities&apos; spread that the curve accounts for. Almost any falling curve comes close to 1: the residual SD, the intervals and the residual plot say more.</source>
        <translation>R² = 1 − Σ(V − V ajustada)² / Σ(V − V media)², la parte de la dispersión de las velocidades que explica la curva. Casi cualquier curva descendente se acerca a 1: la DE residual, los intervalos y el gráfico de residuos dicen más.</translation>
    </message>
    <message>
        <source>Correlations of a, b and c</source>
        <translation>Correlaciones de a, b y c</translation>
    </message>
    <message>
        <source>Warnings of the fit</source>
        <translation>Avisos del ajuste</translation>
    </message>
    <message>
        <source>Residuals: measured − fitted velocity [%1] against the load [%2]</source>
        <translation>Residuos: velocidad medida − ajustada [%1] frente a la carga [%2]</translation>
    </message>
    <message>
        <source>Residual plot</source>
        <translation>Gráfico de residuos</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijada</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>relative</source>
        <translation>relativo</translation>
    </message>
    <message>
        <source>Correlation: a and b %1, a and c %2, b and c %3</source>
        <translation>Correlación: a y b %1, a y c %2, b y c %3</translation>
    </message>
    <message>
        <source>How closely the errors of a, b and c go together: near ±1 they trade off against one another, and their standard errors say little about how well Fmax, Vmax and K are known; those have standard errors of their own.</source>
        <translation>Cuánto van juntos los errores de a, b y c: cerca de ±1 se compensan entre sí, y sus errores estándar dicen poco de lo bien que se conocen Fmax, Vmax y K; estos tienen sus propios errores estándar.</translation>
    </message>
    <message>
        <source>&amp;Measured data…</source>
        <translation>Datos &amp;medidos…</translation>
    </message>
    <message>
        <source>Results of the fit</source>
        <translation>Resultados del ajuste</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimir la tabla</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>Ta&amp;bla</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>&amp;Imprimir la tabla…</translation>
    </message>
    <message>
        <source>Print the table with its fit, on as many pages as it needs</source>
        <translation>Imprimir la tabla con su ajuste, en tantas páginas como necesite</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>&amp;Exportar como PDF…</translation>
    </message>
    <message>
        <source>Write the printed pages of the table and its fit to a PDF file</source>
        <translation>Escribir las páginas impresas de la tabla y su ajuste en un archivo PDF</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Fit — %1: %2; relative errors (weights 1/V²)</source>
        <translation>Ajuste — %1: %2; errores relativos (pesos 1/V²)</translation>
    </message>
    <message>
        <source>Fit — %1: %2; equal weights</source>
        <translation>Ajuste — %1: %2; pesos iguales</translation>
    </message>
    <message>
        <source>Unable to print the table</source>
        <translation>No se puede imprimir la tabla</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Exportar la tabla como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabla exportada a %1</translation>
    </message>
</context>
<context>
    <name>TfMuscles</name>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Hill&apos;s muscle model.</source>
        <translation>Modelo muscular de Hill.</translation>
    </message>
    <message>
        <source> Full equation</source>
        <translation> Forma completa</translation>
    </message>
    <message>
        <source> Normalized</source>
        <translation> Normalizada</translation>
    </message>
    <message>
        <source>Model equation</source>
        <translation>Ecuación del modelo</translation>
    </message>
    <message>
        <source>Parameter a</source>
        <translation>Parámetro a</translation>
    </message>
    <message>
        <source>Parameter b</source>
        <translation>Parámetro b</translation>
    </message>
    <message>
        <source>Parameter c</source>
        <translation>Parámetro c</translation>
    </message>
    <message>
        <source>Constant K</source>
        <translation>Constante K</translation>
    </message>
    <message>
        <source>Maximum load Fmax</source>
        <translation>Carga máxima Fmax</translation>
    </message>
    <message>
        <source>Maximum velocity Vmax</source>
        <translation>Velocidad máxima Vmax</translation>
    </message>
    <message>
        <source>Maximum power Pmax</source>
        <translation>Potencia máxima Pmax</translation>
    </message>
    <message>
        <source>Attachment rate fApp</source>
        <translation>Tasa de unión fApp</translation>
    </message>
    <message>
        <source>S2 → S3 transition rate c23</source>
        <translation>Transición S2 → S3 c23</translation>
    </message>
    <message>
        <source>Detachment rate costant k</source>
        <translation>Tasa de separación k</translation>
    </message>
    <message>
        <source> 2-state model</source>
        <translation> 2 estados</translation>
    </message>
    <message>
        <source> 3-state model</source>
        <translation> 3 estados</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics model.</source>
        <translation>Modelo cinético de puentes cruzados.</translation>
    </message>
    <message>
        <source>%1 → %2 transition rate %3</source>
        <extracomment>%1 and %2 are the states &quot;S₁&quot; and &quot;S₂&quot;, %3 the rate&apos;s name &quot;c₁₂&quot;</extracomment>
        <translation>Transición %1 → %2 %3</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Parámetros no válidos</translation>
    </message>
    <message>
        <source>About &quot;Tensigraph&quot;</source>
        <translation>Acerca de «Tensigraph»</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>&amp;Hill&apos;s muscle model</source>
        <translation>Modelo muscular de &amp;Hill</translation>
    </message>
    <message>
        <source>&amp;Cross-bridge kinetics model</source>
        <translation>Modelo &amp;cinético de puentes cruzados</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>&amp;Curve to be drawn</source>
        <translation>&amp;Curva a dibujar</translation>
    </message>
    <message>
        <source>&amp;Shortening velocity</source>
        <translation>Velocidad de &amp;acortamiento</translation>
    </message>
    <message>
        <source>&amp;Output power</source>
        <translation>&amp;Potencia desarrollada</translation>
    </message>
    <message>
        <source>&amp;Velocity and power</source>
        <translation>&amp;Velocidad y potencia</translation>
    </message>
    <message>
        <source>&amp;Multiple curves graph</source>
        <translation>Gráfico de &amp;varias curvas</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Physiology help</source>
        <translation>Ayuda de &amp;fisiología</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Ayuda del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Physiology help – Tensigraph</source>
        <translation>Ayuda de fisiología – Tensigraph</translation>
    </message>
    <message>
        <source>Application help – Tensigraph</source>
        <translation>Ayuda del programa – Tensigraph</translation>
    </message>
    <message>
        <source>Huxley&apos;s &amp;sliding filament model</source>
        <translation>Modelo de &amp;filamentos deslizantes de Huxley</translation>
    </message>
    <message>
        <source>Attachment rate f₁</source>
        <translation>Tasa de unión f₁</translation>
    </message>
    <message>
        <source>Detachment rate g₁</source>
        <translation>Tasa de separación g₁</translation>
    </message>
    <message>
        <source>Detachment rate g₂</source>
        <translation>Tasa de separación g₂</translation>
    </message>
    <message>
        <source>Attachment range h</source>
        <translation>Alcance de unión h</translation>
    </message>
    <message>
        <source>Vmax at %1 µm sarcomeres</source>
        <extracomment>%1 is the sarcomere length in micrometres, e.g. 2.1</extracomment>
        <translation>Vmax, sarcómeros de %1 µm</translation>
    </message>
    <message>
        <source>The rate at which a bridge attaches at x = h; it rises from 0 at x = 0</source>
        <translation>La tasa a la que un puente se une en x = h; crece desde 0 en x = 0</translation>
    </message>
    <message>
        <source>The rate at which a bridge pulling forwards (x ≥ 0) detaches at x = h</source>
        <translation>La tasa a la que un puente que tira hacia delante (x ≥ 0) se separa en x = h</translation>
    </message>
    <message>
        <source>The rate at which a bridge carried past x = 0, resisting the sliding, detaches</source>
        <translation>La tasa a la que se separa un puente arrastrado más allá de x = 0, que frena el deslizamiento</translation>
    </message>
    <message>
        <source>The largest distance x from its site at which a bridge attaches</source>
        <translation>La mayor distancia x a su sitio a la que un puente se une</translation>
    </message>
    <message>
        <source>The unloaded velocity in muscle lengths per second, for sarcomeres of %1 µm in series</source>
        <translation>La velocidad sin carga en longitudes de músculo por segundo, para sarcómeros de %1 µm en serie</translation>
    </message>
    <message>
        <source>The sliding velocity of one half-sarcomere</source>
        <translation>La velocidad de deslizamiento de un hemisarcómero</translation>
    </message>
    <message>
        <source>Huxley&apos;s sliding filament model.</source>
        <translation>Modelo de filamentos deslizantes de Huxley.</translation>
    </message>
</context>
<context>
    <name>TfNotes</name>
    <message>
        <source>Session notes</source>
        <translation>Notas de la sesión</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>&amp;Fmax:</source>
        <translation>&amp;Fmax:</translation>
    </message>
    <message>
        <source>Answer: Fmax</source>
        <translation>Respuesta: Fmax</translation>
    </message>
    <message>
        <source>&amp;Vmax:</source>
        <translation>&amp;Vmax:</translation>
    </message>
    <message>
        <source>Answer: Vmax</source>
        <translation>Respuesta: Vmax</translation>
    </message>
    <message>
        <source>&amp;K:</source>
        <translation>&amp;K:</translation>
    </message>
    <message>
        <source>Answer: K</source>
        <translation>Respuesta: K</translation>
    </message>
    <message>
        <source>&amp;Record answer</source>
        <translation>&amp;Registrar la respuesta</translation>
    </message>
    <message>
        <source>&amp;Use fit as answer</source>
        <translation>&amp;Usar el ajuste como respuesta</translation>
    </message>
    <message>
        <source>Records the Fmax, Vmax and K of the last fit of the measured data</source>
        <translation>Registra Fmax, Vmax y K del último ajuste de los datos medidos</translation>
    </message>
    <message>
        <source>Record answer</source>
        <translation>Registrar la respuesta</translation>
    </message>
    <message>
        <source>Use fit as answer</source>
        <translation>Usar el ajuste como respuesta</translation>
    </message>
    <message>
        <source>The recorded answer</source>
        <translation>La respuesta registrada</translation>
    </message>
    <message>
        <source>The notes hold at most %1 characters</source>
        <translation>Las notas admiten como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Estudiante: %1</translation>
    </message>
    <message>
        <source>Recorded: Fmax %1 %2, Vmax %3 %4, K %5. Save the session to keep it.</source>
        <translation>Registrada: Fmax %1 %2, Vmax %3 %4, K %5. Guarde la sesión para conservarla.</translation>
    </message>
    <message>
        <source>No answer recorded yet.</source>
        <translation>Todavía no hay ninguna respuesta registrada.</translation>
    </message>
</context>
<context>
    <name>TfPresentation</name>
    <message>
        <source>Tensigraph presentation</source>
        <translation>Presentación de Tensigraph</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Title…</source>
        <translation>&amp;Título…</translation>
    </message>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Guardar la imagen como…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar la imagen como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Title above the graph:</source>
        <translation>Título sobre el gráfico:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Presentación</translation>
    </message>
</context>
<context>
    <name>TfValues</name>
    <message>
        <source>Values of the curves</source>
        <translation>Valores de las curvas</translation>
    </message>
    <message>
        <source>&amp;Copy as text</source>
        <translation>&amp;Copiar como texto</translation>
    </message>
    <message>
        <source>Copy the table, or the cells selected in it, as text with tabs between the columns</source>
        <translation>Copiar la tabla, o las celdas seleccionadas en ella, como texto con tabuladores entre las columnas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Values copied</source>
        <translation>Valores copiados</translation>
    </message>
</context>
</TS>
