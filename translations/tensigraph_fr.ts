<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Physiology:<byte value="xd"/>
</source>
        <translation>Physiologie :<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tetanized Tensigraph graphs using Hill’s equation of muscle performance </source>
        <translation>Tensigraph tétanisé trace des graphiques selon l’équation de Hill de la performance musculaire </translation>
    </message>
    <message>
        <source>resp. two- or three-state cross-bridge kinetics models.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>ou selon des modèles cinétiques des ponts transversaux à deux ou trois états.<byte value="xd"/>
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
        <translation>Tensigraph est un logiciel libre&#xa0;: vous pouvez le partager et le modifier selon les termes de la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later).
Code source&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Assignments</name>
    <message>
        <source>Two columns are named &quot;%1&quot;.</source>
        <translation>Deux colonnes s’appellent «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file is in %1; save it as UTF-8.</source>
        <translation>Le fichier est en %1&#xa0;; enregistrez-le en UTF-8.</translation>
    </message>
    <message>
        <source>Row %1: a quotation mark is left open.</source>
        <translation>Ligne %1&#xa0;: un guillemet reste ouvert.</translation>
    </message>
    <message>
        <source>The file is empty: it has no header row.</source>
        <translation>Le fichier est vide&#xa0;: il n’a pas de ligne d’en-tête.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas noté&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: the key lists no student &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas noté&#xa0;: la clé ne contient pas d’étudiant «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not graded: its mystery muscle is not the key&apos;s for &quot;%2&quot; (was it made with another secret?).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas noté&#xa0;: son muscle mystère n’est pas celui de la clé pour «&#xa0;%2&#xa0;» (créé avec un autre secret&#xa0;?).</translation>
    </message>
    <message>
        <source>The key has no column &quot;%1&quot;: its first row must name the columns id, Fmax, Vmax and K.</source>
        <translation>La clé n’a pas de colonne «&#xa0;%1&#xa0;»&#xa0;: sa première ligne doit nommer les colonnes id, Fmax, Vmax et K.</translation>
    </message>
    <message>
        <source>The key lists no students.</source>
        <translation>La clé ne contient aucun étudiant.</translation>
    </message>
    <message>
        <source>The key lists more than %1 students.</source>
        <translation>La clé contient plus de %1 étudiants.</translation>
    </message>
    <message>
        <source>Row %1 of the key has no id.</source>
        <translation>La ligne %1 de la clé n’a pas d’identifiant.</translation>
    </message>
    <message>
        <source>Row %1 of the key: the id &quot;%2&quot; is also the id of row %3.</source>
        <translation>Ligne %1 de la clé&#xa0;: l’identifiant «&#xa0;%2&#xa0;» est aussi celui de la ligne %3.</translation>
    </message>
    <message>
        <source>Row %1 of the key: %2 is &quot;%3&quot;, not a number above 0.</source>
        <translation>Ligne %1 de la clé&#xa0;: %2 vaut «&#xa0;%3&#xa0;», pas un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>Row %1 of the key: the seed &quot;%2&quot; is not a whole number from 0 to 2^53.</source>
        <translation>Ligne %1 de la clé&#xa0;: la graine «&#xa0;%2&#xa0;» n’est pas un nombre entier de 0 à 2^53.</translation>
    </message>
    <message>
        <source>Unable to read the key &quot;%1&quot;: %2</source>
        <translation>Impossible de lire la clé «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The secret is empty: choose a phrase only you know.</source>
        <translation>Le secret est vide&#xa0;: choisissez une phrase que vous seul connaissez.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: %2.</source>
        <translation>Ligne %1 de la liste&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Unable to make the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, a folder or another special file; it is not replaced. Remove it or choose another folder.</source>
        <translation>«&#xa0;%1&#xa0;» est un lien, un dossier ou un autre fichier spécial&#xa0;; il n’est pas remplacé. Supprimez-le ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The roster has no column &quot;id&quot;: its first row must name the columns, one of them id.</source>
        <translation>La liste n’a pas de colonne «&#xa0;id&#xa0;»&#xa0;: sa première ligne doit nommer les colonnes, dont id.</translation>
    </message>
    <message>
        <source>The roster lists no students.</source>
        <translation>La liste ne contient aucun étudiant.</translation>
    </message>
    <message>
        <source>The roster lists more than %1 students.</source>
        <translation>La liste contient plus de %1 étudiants.</translation>
    </message>
    <message>
        <source>Row %1 of the roster has no id.</source>
        <translation>La ligne %1 de la liste n’a pas d’identifiant.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: the name &quot;%2&quot; holds a control character.</source>
        <translation>Ligne %1 de la liste&#xa0;: le nom «&#xa0;%2&#xa0;» contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>Row %1 of the roster: the id &quot;%2&quot; is also the id of row %3 (ids that differ only in case name one file on many systems).</source>
        <translation>Ligne %1 de la liste&#xa0;: l’identifiant «&#xa0;%2&#xa0;» est aussi celui de la ligne %3 (des identifiants qui ne diffèrent que par la casse nomment un même fichier sur bien des systèmes).</translation>
    </message>
    <message>
        <source>Unable to read the roster &quot;%1&quot;: %2</source>
        <translation>Impossible de lire la liste «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the id is empty</source>
        <translation>l’identifiant est vide</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is not in UTF-8</source>
        <translation>l’identifiant «&#xa0;%1&#xa0;» n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds a control or invisible character</source>
        <translation>l’identifiant «&#xa0;%1&#xa0;» contient un caractère de contrôle ou invisible</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds a slash or a backslash, which would name a file in another folder</source>
        <translation>l’identifiant «&#xa0;%1&#xa0;» contient une barre oblique ou une barre oblique inverse, qui nommerait un fichier dans un autre dossier</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; holds %2, which file names on Windows cannot hold</source>
        <translation>l’identifiant «&#xa0;%1&#xa0;» contient %2, que les noms de fichier ne peuvent pas contenir sous Windows</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; begins with a dot (&quot;.&quot; and &quot;..&quot; name folders, and a file whose name begins with a dot is hidden)</source>
        <translation>l’identifiant «&#xa0;%1&#xa0;» commence par un point («&#xa0;.&#xa0;» et «&#xa0;..&#xa0;» nomment des dossiers, et un fichier dont le nom commence par un point est caché)</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is a name that Windows keeps for a device</source>
        <translation>l’identifiant «&#xa0;%1&#xa0;» est un nom que Windows réserve à un périphérique</translation>
    </message>
    <message>
        <source>the id &quot;%1&quot; is longer than %2 characters</source>
        <translation>l’identifiant «&#xa0;%1&#xa0;» dépasse %2 caractères</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 models given; a graph holds one to five curves</source>
        <translation>%1 modèles donnés&#xa0;; un graphique contient une à cinq courbes</translation>
    </message>
    <message>
        <source>--curve vp draws one model only, and %1 models are given; choose --curve v or --curve p for several curves</source>
        <translation>--curve vp ne trace qu’un modèle, et %1 modèles sont donnés&#xa0;; choisissez --curve v ou --curve p pour plusieurs courbes</translation>
    </message>
    <message>
        <source>not enough memory to finish the command.</source>
        <translation>mémoire insuffisante pour terminer la commande.</translation>
    </message>
    <message>
        <source>Try &apos;tensigraph --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;tensigraph --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is the data file &quot;%2&quot;; choose another output file</source>
        <translation>-o&#xa0;: «&#xa0;%1&#xa0;» est le fichier de données «&#xa0;%2&#xa0;»&#xa0;; choisissez un autre fichier de sortie</translation>
    </message>
    <message>
        <source>curve %1: %2</source>
        <translation>courbe %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>curve %1 (%2): parameter %3 is missing; %2 takes %4</source>
        <translation>courbe %1 (%2)&#xa0;: le paramètre %3 manque&#xa0;; %2 prend %4</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; the models are %2</source>
        <translation>modèle inconnu «&#xa0;%1&#xa0;»&#xa0;; les modèles sont %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; comes before any model; name the model first (%2)</source>
        <translation>«&#xa0;%1&#xa0;» précède tout modèle&#xa0;; nommez d’abord le modèle (%2)</translation>
    </message>
    <message>
        <source>curve %1 (%2): unknown parameter &quot;%3&quot;; %2 takes %4</source>
        <translation>courbe %1 (%2)&#xa0;: paramètre inconnu «&#xa0;%3&#xa0;»&#xa0;; %2 prend %4</translation>
    </message>
    <message>
        <source>curve %1 (%2): parameter %3 is given twice</source>
        <translation>courbe %1 (%2)&#xa0;: le paramètre %3 est donné deux fois</translation>
    </message>
    <message>
        <source>curve %1 (%2): the value of %3 is longer than %4 characters</source>
        <translation>courbe %1 (%2)&#xa0;: la valeur de %3 dépasse %4 caractères</translation>
    </message>
    <message>
        <source>The curve to draw: v (velocity), p (power) or vp (both, one model only). Default: vp.</source>
        <translation>La courbe à tracer&#xa0;: v (vitesse), p (puissance) ou vp (les deux, un seul modèle). Par défaut&#xa0;: vp.</translation>
    </message>
    <message>
        <source>The screen density to draw for, %1 to %2. Default: 96 (932 x 480 pixels); 120 gives 1165 x 600.</source>
        <translation>La densité d’écran visée, de %1 à %2. Par défaut&#xa0;: 96 (932 x 480 pixels)&#xa0;; 120 donne 1165 x 600.</translation>
    </message>
    <message>
        <source>With --fit: the separately measured isometric force; only a and b are fitted, and c = (Fmax + a) b.</source>
        <translation>Avec --fit&#xa0;: la force isométrique mesurée à part&#xa0;; seuls a et b sont ajustés, et c = (Fmax + a) b.</translation>
    </message>
    <message>
        <source>MODEL NAME=VALUE... [MODEL NAME=VALUE...]...</source>
        <translation>MODÈLE NOM=VALEUR... [MODÈLE NOM=VALEUR...]...</translation>
    </message>
    <message>
        <source>tensigraph %1
</source>
        <translation>tensigraph %1
</translation>
    </message>
    <message>
        <source>--curve: &quot;%1&quot; is not v, p or vp</source>
        <translation>--curve&#xa0;: «&#xa0;%1&#xa0;» n’est pas v, p ou vp</translation>
    </message>
    <message>
        <source>--dpi: &quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>--dpi&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 est donné %2 fois&#xa0;; donnez-le une seule fois</translation>
    </message>
    <message>
        <source>--fmax needs --fit DATA.csv: it fixes Fmax in the fit of measured data</source>
        <translation>--fmax demande --fit DATA.csv&#xa0;: il fixe Fmax dans l’ajustement des données mesurées</translation>
    </message>
    <message>
        <source>--fmax: &quot;%1&quot; is not a number</source>
        <translation>--fmax&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>--fit draws the fitted curve alone: &quot;%1&quot; is not wanted</source>
        <translation>--fit trace seulement la courbe ajustée&#xa0;: «&#xa0;%1&#xa0;» est de trop</translation>
    </message>
    <message>
        <source>no model given: add MODEL NAME=VALUE..., e.g. hill1 a=10 b=1 c=110</source>
        <translation>aucun modèle donné&#xa0;: ajoutez MODÈLE NOM=VALEUR..., p.&#xa0;ex. hill1 a=10 b=1 c=110</translation>
    </message>
    <message>
        <source>Simulate afterloaded isotonic contractions of one model against these loads (commas between them, decimal points) and print one line per load: the load, the velocity, its standard error and the latent period in ms, separated by tabs, a dash (-) where a figure does not exist; with --output also write the chart of force and shortening (PNG, SVG, PDF) or every sample (CSV).</source>
        <translation>Simule des contractions isotoniques avec postcharge d’un modèle contre ces charges (séparées par des virgules, points décimaux) et affiche une ligne par charge&#xa0;: la charge, la vitesse, son erreur type et la période de latence en ms, séparées par des tabulations, un tiret (-) là où une valeur n’existe pas&#xa0;; avec --output, écrit aussi le tracé de la force et du raccourcissement (PNG, SVG, PDF) ou chaque échantillon (CSV).</translation>
    </message>
    <message>
        <source>With --isotonic: the seed of the noise, a whole number. Default: 1.</source>
        <translation>Avec --isotonic&#xa0;: la graine du bruit, un nombre entier. Par défaut&#xa0;: 1.</translation>
    </message>
    <message>
        <source>--noise and --seed need --isotonic L1,L2,...: they set the noise of the simulated experiment</source>
        <translation>--noise et --seed demandent --isotonic L1,L2,...&#xa0;: ils règlent le bruit de l’expérience simulée</translation>
    </message>
    <message>
        <source>--isotonic and --fit cannot go together</source>
        <translation>--isotonic et --fit ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--isotonic: &quot;%1&quot; is not a load (a number of 0 or more)</source>
        <translation>--isotonic&#xa0;: «&#xa0;%1&#xa0;» n’est pas une charge (un nombre de 0 ou plus)</translation>
    </message>
    <message>
        <source>--isotonic: at most 100 loads</source>
        <translation>--isotonic&#xa0;: au plus 100 charges</translation>
    </message>
    <message>
        <source>--noise: &quot;%1&quot; is not a number of 0 or more</source>
        <translation>--noise&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre de 0 ou plus</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number</source>
        <translation>--seed&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>Fit Hill&apos;s equation to the measured loads and velocities in a CSV file and print a, b, c, Fmax, Vmax, K and Pmax, each with its standard error and the ends of its 95 % confidence interval (a fixed Fmax with its value alone), then sd, R2 and n, one per line, with a dash (-) for a value that cannot be computed (the errors, intervals and sd when there are only as many points as unknowns); with --output also draw the fitted curve with the points.</source>
        <translation>Ajuste l’équation de Hill aux charges et vitesses mesurées d’un fichier CSV et affiche a, b, c, Fmax, Vmax, K et Pmax, chacun avec son erreur type et les bornes de son intervalle de confiance à 95&#xa0;% (une Fmax fixée avec sa seule valeur), puis sd, R2 et n, un par ligne, avec un tiret (-) pour une valeur non calculable (les erreurs, les intervalles et sd quand il y a seulement autant de points que d’inconnues)&#xa0;; avec --output, trace aussi la courbe ajustée avec les points.</translation>
    </message>
    <message>
        <source>With --fit: equal (every velocity measured with the same error, the default) or relative (errors proportional to the velocity: weights 1/V^2).</source>
        <translation>Avec --fit&#xa0;: equal (chaque vitesse mesurée avec la même erreur, par défaut) ou relative (erreurs proportionnelles à la vitesse&#xa0;: poids 1/V^2).</translation>
    </message>
    <message>
        <source>--weights needs --fit DATA.csv: it weighs the points of the fit of measured data</source>
        <translation>--weights demande --fit DATA.csv&#xa0;: il pondère les points dans l’ajustement des données mesurées</translation>
    </message>
    <message>
        <source>--weights: &quot;%1&quot; is not equal or relative</source>
        <translation>--weights&#xa0;: «&#xa0;%1&#xa0;» n’est ni equal ni relative</translation>
    </message>
    <message>
        <source>With --isotonic: the standard deviation of the noise on the recorded length, in micrometres (a fraction of the muscle length for hill2, the kinetics models and huxley). Default: 0.</source>
        <translation>Avec --isotonic&#xa0;: l’écart type du bruit sur la longueur enregistrée, en micromètres (une fraction de la longueur du muscle pour hill2, les modèles cinétiques et huxley). Par défaut&#xa0;: 0.</translation>
    </message>
    <message>
        <source>hill1, hill2, kinetics1, kinetics2 or huxley (any case); one to five models, each followed by its parameters by their names in the window, with a decimal point: a=, b=, c= (hill1); K= (hill2); fApp=, k= (kinetics1); c12=, c23=, k= (kinetics2); f1=, g1=, g2= in 1/s and h= in nm (huxley).</source>
        <translation>hill1, hill2, kinetics1, kinetics2 ou huxley (majuscules ou minuscules)&#xa0;; un à cinq modèles, chacun suivi de ses paramètres sous leurs noms dans la fenêtre, avec un point décimal&#xa0;: a=, b=, c= (hill1)&#xa0;; K= (hill2)&#xa0;; fApp=, k= (kinetics1)&#xa0;; c12=, c23=, k= (kinetics2)&#xa0;; f1=, g1=, g2= en 1/s et h= en nm (huxley).</translation>
    </message>
    <message>
        <source>Draws force-velocity and power curves of a tetanized muscle into a PNG, SVG or PDF file, writes their points to a CSV file, or plays them into a WAV file. Without options the window opens.</source>
        <translation>Dessine les courbes force-vitesse et de puissance d’un muscle tétanisé dans un fichier PNG, SVG ou PDF, écrit leurs points dans un fichier CSV, ou les joue dans un fichier WAV. Sans options, la fenêtre s’ouvre.</translation>
    </message>
    <message>
        <source>The file to write; its extension (.png, .svg, .pdf, .csv or .wav) chooses the format. A .wav file holds the curves as sound: each sweeps its loads from 0 to Fmax, the pitch rising from 220 Hz at 0 to 880 Hz at the top of the value axis, with a click at maximum power.</source>
        <translation>Le fichier à écrire&#xa0;; son extension (.png, .svg, .pdf, .csv ou .wav) choisit le format. Un fichier .wav contient les courbes sous forme de son&#xa0;: chacune parcourt ses charges de 0 à Fmax, la hauteur montant de 220 Hz à 0 jusqu’à 880 Hz en haut de l’axe des valeurs, avec un clic à la puissance maximale.</translation>
    </message>
    <message>
        <source>With --output FILE.wav: how long each curve sounds, %1 to %2 seconds. Default: %3.</source>
        <translation>Avec --output FILE.wav&#xa0;: la durée du son de chaque courbe, de %1 à %2 secondes. Par défaut&#xa0;: %3.</translation>
    </message>
    <message>
        <source>--output FILE is missing: name the file to write (.png, .svg, .pdf, .csv or .wav)</source>
        <translation>--output FILE manque&#xa0;: nommez le fichier à écrire (.png, .svg, .pdf, .csv ou .wav)</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg, .pdf, .csv or .wav</source>
        <translation>--output&#xa0;: «&#xa0;%1&#xa0;» ne se termine pas par .png, .svg, .pdf, .csv ou .wav</translation>
    </message>
    <message>
        <source>--isotonic writes no sound: its --output is a picture or a CSV file</source>
        <translation>--isotonic n’écrit pas de son&#xa0;: son --output est une image ou un fichier CSV</translation>
    </message>
    <message>
        <source>--seconds needs --output FILE.wav: it sets how long each curve sounds</source>
        <translation>--seconds demande --output FILE.wav&#xa0;: il fixe la durée du son de chaque courbe</translation>
    </message>
    <message>
        <source>--seconds: &quot;%1&quot; is not a number from %2 to %3</source>
        <translation>--seconds&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is the session file &quot;%2&quot;; choose another output file</source>
        <translation>-o&#xa0;: «&#xa0;%1&#xa0;» est le fichier de session «&#xa0;%2&#xa0;»&#xa0;; choisissez un autre fichier de sortie</translation>
    </message>
    <message>
        <source>--assign: the name of the roster is empty; name a CSV file with an id column</source>
        <translation>--assign : le nom de la liste de classe est vide ; indiquez un fichier CSV avec une colonne id</translation>
    </message>
    <message>
        <source>--grade: the name of the key is empty; name the key.csv the assignments were made with</source>
        <translation>--grade : le nom de la clé est vide ; indiquez le key.csv avec lequel les devoirs ont été créés</translation>
    </message>
    <message>
        <source>--fit: the name of the data file is empty; name a CSV file of loads and velocities</source>
        <translation>--fit&#xa0;: le nom du fichier de données est vide&#xa0;; indiquez un fichier CSV de charges et de vitesses</translation>
    </message>
    <message>
        <source>--noise: %1 is out of range: at most 1, the muscle length</source>
        <translation>--noise&#xa0;: %1 est hors limites&#xa0;: au plus 1, la longueur du muscle</translation>
    </message>
    <message>
        <source>--noise: %1 is out of range: at most %2 micrometres, the muscle length</source>
        <translation>--noise&#xa0;: %1 est hors limites&#xa0;: au plus %2 micromètres, la longueur du muscle</translation>
    </message>
    <message>
        <source>curve %1 (%2)</source>
        <translation>courbe %1 (%2)</translation>
    </message>
    <message>
        <source>warning: %1 reaches beyond the axes of the first curve and is cut at the frame; --fit-axes draws on axes that hold every curve</source>
        <translation>avertissement&#xa0;: %1 dépasse les axes de la première courbe et est coupée au cadre&#xa0;; --fit-axes trace sur des axes qui contiennent toutes les courbes</translation>
    </message>
    <message>
        <source>Scale the axes to hold every curve. Without it the first curve fixes the axes and a later curve that reaches beyond them is cut at the frame, with a warning naming it.</source>
        <translation>Mettre les axes à l’échelle de toutes les courbes. Sans cette option, la première courbe fixe les axes et une courbe suivante qui les dépasse est coupée au cadre, avec un avertissement qui la nomme.</translation>
    </message>
    <message>
        <source>--fit-axes scales the axes of curves; the chart of --isotonic has its own</source>
        <translation>--fit-axes met à l’échelle les axes des courbes&#xa0;; le graphique de --isotonic a les siens</translation>
    </message>
    <message>
        <source>Simulate isometric tetani of one model at these sarcomere lengths in micrometres (commas between them, decimal points, 1.27 to 3.65) and print one line per length: the length and the active, passive and total force as fractions of the isometric force on the plateau, separated by tabs.</source>
        <translation>Simuler des tétanos isométriques d’un modèle à ces longueurs de sarcomère en micromètres (séparées par des virgules, points décimaux, de 1.27 à 3.65) et afficher une ligne par longueur&#xa0;: la longueur et les forces active, passive et totale en fractions de la force isométrique du plateau, séparées par des tabulations.</translation>
    </message>
    <message>
        <source>With --isotonic: the sarcomere length at rest in micrometres, 1.27 to 3.65. Default: 2.2.</source>
        <translation>Avec --isotonic&#xa0;: la longueur de sarcomère au repos en micromètres, de 1.27 à 3.65. Par défaut&#xa0;: 2.2.</translation>
    </message>
    <message>
        <source>Simulate isometric contractions of one model stimulated at these frequencies in Hz (commas between them, decimal points, above 0 and at most 1000; 1 Hz and below is a single pulse, a twitch) for 1 s, and print one line per frequency: the frequency and the peak force as a fraction of the tetanic force, separated by tabs.</source>
        <translation>Simuler des contractions isométriques d’un modèle stimulé à ces fréquences en Hz (séparées par des virgules, points décimaux, au-dessus de 0 et au plus 1000&#xa0;; 1 Hz et moins est une impulsion unique, une secousse) pendant 1 s, et afficher une ligne par fréquence&#xa0;: la fréquence et la force de pic en fraction de la force tétanique, séparées par des tabulations.</translation>
    </message>
    <message>
        <source>--start-length needs --isotonic L1,L2,...: it sets where the contractions begin</source>
        <translation>--start-length demande --isotonic L1,L2,...&#xa0;: il fixe où commencent les contractions</translation>
    </message>
    <message>
        <source>--start-length: &quot;%1&quot; is not a sarcomere length (a number of micrometres above 1.27 and below 3.65)</source>
        <translation>--start-length&#xa0;: «&#xa0;%1&#xa0;» n’est pas une longueur de sarcomère (un nombre de micromètres supérieur à 1.27 et inférieur à 3.65)</translation>
    </message>
    <message>
        <source>--isotonic, --length-tension, --stimulate and --fit cannot go together; give one</source>
        <translation>--isotonic, --length-tension, --stimulate et --fit ne vont pas ensemble&#xa0;; n’en donner qu’un</translation>
    </message>
    <message>
        <source>--length-tension: &quot;%1&quot; is not a length (a positive number of micrometres)</source>
        <translation>--length-tension&#xa0;: «&#xa0;%1&#xa0;» n’est pas une longueur (un nombre positif de micromètres)</translation>
    </message>
    <message>
        <source>--length-tension: %1 µm lies outside the sarcomere lengths the muscle has, 1.27 to 3.65 µm</source>
        <translation>--length-tension&#xa0;: %1 µm est hors des longueurs de sarcomère du muscle, de 1.27 à 3.65 µm</translation>
    </message>
    <message>
        <source>--length-tension: at most 100 lengths</source>
        <translation>--length-tension&#xa0;: au plus 100 longueurs</translation>
    </message>
    <message>
        <source>--stimulate: &quot;%1&quot; is not a frequency (a number of Hz above 0 and at most 1000)</source>
        <translation>--stimulate&#xa0;: «&#xa0;%1&#xa0;» n’est pas une fréquence (un nombre de Hz supérieur à 0 et au plus 1000)</translation>
    </message>
    <message>
        <source>--stimulate: at most 100 frequencies</source>
        <translation>--stimulate&#xa0;: au plus 100 fréquences</translation>
    </message>
    <message>
        <source>--output does not go with %1: it prints its figures</source>
        <translation>--output ne va pas avec %1&#xa0;: il affiche ses valeurs</translation>
    </message>
    <message>
        <source>%1 takes one model, not %2</source>
        <translation>%1 prend un modèle, pas %2</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; is in the folder under a name that would be written; choose another folder</source>
        <translation>--output&#xa0;: «&#xa0;%1&#xa0;» est dans le dossier sous un nom qui serait écrit&#xa0;; choisissez un autre dossier</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; is &quot;%2&quot;, which is read for grading; choose another output file</source>
        <translation>-o&#xa0;: «&#xa0;%1&#xa0;» est «&#xa0;%2&#xa0;», lu pour la notation&#xa0;; choisissez un autre fichier de sortie</translation>
    </message>
    <message>
        <source>--assign needs --secret WORD: a phrase only you know, which draws the muscles</source>
        <translation>--assign demande --secret MOT&#xa0;: une phrase que vous seul connaissez, d’où sont tirés les muscles</translation>
    </message>
    <message>
        <source>--assign needs --output DIR: the folder for the students&apos; files and the key</source>
        <translation>--assign demande --output DOSSIER&#xa0;: le dossier des fichiers des étudiants et de la clé</translation>
    </message>
    <message>
        <source>--assign takes one lesson session at most: &quot;%1&quot; is not wanted</source>
        <translation>--assign prend au plus une session de leçon&#xa0;: «&#xa0;%1&#xa0;» est de trop</translation>
    </message>
    <message>
        <source>--grade needs the students&apos; files: add them after the options</source>
        <translation>--grade demande les fichiers des étudiants&#xa0;: ajoutez-les après les options</translation>
    </message>
    <message>
        <source>--tolerance: &quot;%1&quot; is not a number from 0 to %2</source>
        <translation>--tolerance&#xa0;: «&#xa0;%1&#xa0;» n’est pas un nombre de 0 à %2</translation>
    </message>
    <message>
        <source>Make a class&apos;s assignments: for each student of the roster (a CSV file whose first row names the columns: id, and optionally name) a session named from the id with a mystery muscle of its own, and key.csv with each student&apos;s muscle (id, name, seed, a, b, c, Fmax, Vmax, K), all in the folder given with --output. A session file given after the options is the lesson: its notes and experiment settings go to every student.</source>
        <translation>Crée les devoirs d’une classe&#xa0;: pour chaque étudiant de la liste (un fichier CSV dont la première ligne nomme les colonnes&#xa0;: id et, au choix, name) une session nommée d’après l’identifiant, avec son propre muscle mystère, et key.csv avec le muscle de chaque étudiant (id, name, seed, a, b, c, Fmax, Vmax, K), le tout dans le dossier donné par --output. Une session donnée après les options est la leçon&#xa0;: chaque étudiant reçoit ses notes et ses réglages d’expérience.</translation>
    </message>
    <message>
        <source>With --assign: the phrase each student&apos;s mystery muscle is drawn from, together with the student&apos;s id. The same roster and secret make the same files again. Other users of this computer may see it in the list of running programs.</source>
        <translation>Avec --assign&#xa0;: la phrase d’où est tiré le muscle mystère de chaque étudiant, avec son identifiant. La même liste et le même secret redonnent les mêmes fichiers. D’autres utilisateurs de cet ordinateur peuvent le voir dans la liste des programmes en cours.</translation>
    </message>
    <message>
        <source>Grade the students&apos; assignment files given after the options against the key: a CSV line per file with the student, the answer and the true value of Fmax, Vmax and K, and the result (pass, fail or no answer), on standard output or into the file given with --output.</source>
        <translation>Note les fichiers de devoir des étudiants donnés après les options d’après la clé&#xa0;: une ligne CSV par fichier avec l’étudiant, la réponse et la vraie valeur de Fmax, Vmax et K, et le résultat (pass, fail ou no answer), sur la sortie standard ou dans le fichier donné par --output.</translation>
    </message>
    <message>
        <source>With --grade: how far each answer may lie from the true value, in percent of it. Default: 5.</source>
        <translation>Avec --grade&#xa0;: l’écart permis entre chaque réponse et la vraie valeur, en pourcentage de celle-ci. Par défaut&#xa0;: 5.</translation>
    </message>
    <message>
        <source>--secret needs --assign ROSTER.csv: it draws the students&apos; mystery muscles</source>
        <translation>--secret demande --assign LISTE.csv&#xa0;: il tire les muscles mystère des étudiants</translation>
    </message>
    <message>
        <source>--tolerance needs --grade KEY.csv: it sets how far an answer may lie from the truth</source>
        <translation>--tolerance demande --grade CLÉ.csv&#xa0;: elle fixe l’écart permis entre une réponse et la vraie valeur</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot go together</source>
        <translation>--%1 et --%2 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>What the legend line of each curve of a multiple-curve graph names: k (its K, the default) or params (its model and parameters, which tell apart curves of the same K). A session&apos;s graph has the session&apos;s legend unless it is given.</source>
        <translation>Ce que nomme la ligne de légende de chaque courbe d’un graphique à plusieurs courbes&#xa0;: k (son K, par défaut) ou params (son modèle et ses paramètres, qui distinguent des courbes de même K). Le graphique d’une session a la légende de la session si l’option n’est pas donnée.</translation>
    </message>
    <message>
        <source>--legend names the curves of a graph; the chart of --isotonic has its own</source>
        <translation>--legend nomme les courbes d’un graphique&#xa0;; le graphique de --isotonic a ses propres libellés</translation>
    </message>
    <message>
        <source>--legend: &quot;%1&quot; is not k or params</source>
        <translation>--legend&#xa0;: «&#xa0;%1&#xa0;» n’est pas k ou params</translation>
    </message>
</context>
<context>
    <name>Compute</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point underflow</source>
        <translation>Soupassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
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
        <translation>n(x), attachés</translation>
    </message>
    <message>
        <source>n(x), isometric</source>
        <translation>n(x), isométrique</translation>
    </message>
    <message>
        <source>f(x), attachment</source>
        <translation>f(x), attachement</translation>
    </message>
    <message>
        <source>g(x), detachment</source>
        <translation>g(x), détachement</translation>
    </message>
    <message>
        <source>of largest</source>
        <translation>du maximum</translation>
    </message>
    <message>
        <source>E′, energy rate (isometric = 1)</source>
        <translation>E′, dépense d’énergie (isométrique = 1)</translation>
    </message>
    <message>
        <source>work rate</source>
        <translation>puissance mécanique</translation>
    </message>
    <message>
        <source>efficiency</source>
        <translation>rendement</translation>
    </message>
    <message>
        <source>At F′ = %1: V′ = %2 (%3 µm/s), E′ = %4; work rate %5 and efficiency %6 of their largest</source>
        <translation>À F′ = %1&#xa0;: V′ = %2 (%3 µm/s), E′ = %4&#xa0;; puissance %5 et rendement %6 de leur maximum</translation>
    </message>
    <message>
        <source>Attached bridges against the distance x from their sites</source>
        <translation>Ponts attachés selon la distance x à leur site</translation>
    </message>
    <message>
        <source>Energy use, work and efficiency against the load</source>
        <translation>Dépense d’énergie, travail et rendement selon la charge</translation>
    </message>
    <message>
        <source>Tensigraph cross-bridge view</source>
        <translation>Tensigraph, vue des ponts transversaux</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>%1: %2; Vmax = %3 µm/s</source>
        <translation>%1&#xa0;: %2&#xa0;; Vmax = %3 µm/s</translation>
    </message>
</context>
<context>
    <name>CsvHeader</name>
    <message>
        <source>curve</source>
        <translation>courbe</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>parameter %1</source>
        <translation>paramètre %1</translation>
    </message>
    <message>
        <source>parameter %1 text</source>
        <translation>paramètre %1 texte</translation>
    </message>
    <message>
        <source>parameter %1 value</source>
        <translation>paramètre %1 valeur</translation>
    </message>
    <message>
        <source>F at Pmax</source>
        <translation>F à Pmax</translation>
    </message>
    <message>
        <source>V at Pmax</source>
        <translation>V à Pmax</translation>
    </message>
    <message>
        <source>F unit</source>
        <translation>unité F</translation>
    </message>
    <message>
        <source>V unit</source>
        <translation>unité V</translation>
    </message>
    <message>
        <source>P unit</source>
        <translation>unité P</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
</context>
<context>
    <name>CurveWalk</name>
    <message>
        <source>The graph has no curves</source>
        <extracomment>Read out when the walk along the curves finds no curve</extracomment>
        <translation>Le graphique n’a pas de courbes</translation>
    </message>
    <message>
        <source>%1, maximum power</source>
        <extracomment>Read out at the load of maximum power; %1 is the values there, &quot;V = 2.32 cm/s, P = 53.67 cm·g/s&quot;</extracomment>
        <translation>%1, puissance maximale</translation>
    </message>
    <message>
        <source>%1, beyond the curves</source>
        <extracomment>Read out at a load beyond the end of every curve; %1 is the load, &quot;F = 105.00 g&quot;</extracomment>
        <translation>%1, au-delà des courbes</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>La mémoire est insuffisante pour terminer cette commande.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>This muscle cannot be simulated: its Fmax, Vmax or the slope of its curve at Fmax lies outside the range of numbers!</source>
        <translation>Ce muscle ne peut pas être simulé&#xa0;: sa Fmax, sa Vmax ou la pente de sa courbe à Fmax sort du domaine des nombres&#xa0;!</translation>
    </message>
    <message>
        <source>The simulation of this muscle needs more than %1 steps: its parameters lie too far apart!</source>
        <translation>La simulation de ce muscle demande plus de %1 pas&#xa0;: ses paramètres sont trop éloignés les uns des autres&#xa0;!</translation>
    </message>
    <message>
        <source>Enter a load!</source>
        <translation>Saisissez une charge&#xa0;!</translation>
    </message>
    <message>
        <source>The load must not be negative!</source>
        <translation>La charge ne doit pas être négative&#xa0;!</translation>
    </message>
    <message>
        <source>A series holds at most %1 loads!</source>
        <translation>Une série contient au plus %1 charges&#xa0;!</translation>
    </message>
    <message>
        <source>stimulus</source>
        <translation>stimulus</translation>
    </message>
    <message>
        <source>Tensigraph experiment</source>
        <translation>Expérience Tensigraph</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg, .pdf or .csv</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: le nom doit se terminer par .png, .svg, .pdf ou .csv</translation>
    </message>
    <message>
        <source>F = %1: not lifted</source>
        <translation>F = %1&#xa0;: non soulevée</translation>
    </message>
    <message>
        <source> (before full activation)</source>
        <translation> (avant l’activation complète)</translation>
    </message>
    <message>
        <source>F = %1: latent period %2 ms, V = %3, shortening %4</source>
        <translation>F = %1&#xa0;: période de latence %2 ms, V = %3, raccourcissement %4</translation>
    </message>
    <message>
        <source>The muscle length must be greater than 0</source>
        <translation>La longueur du muscle doit être supérieure à 0</translation>
    </message>
    <message>
        <source>The stretch of the series elastic element must lie above 0 and at most 100 % of the muscle length</source>
        <translation>L’étirement de l’élasticité série doit être supérieur à 0 et au plus égal à 100&#xa0;% de la longueur du muscle</translation>
    </message>
    <message>
        <source>The maximum shortening must lie above 0 and at most 100 % of the muscle length</source>
        <translation>Le raccourcissement maximal doit être supérieur à 0 et au plus égal à 100&#xa0;% de la longueur du muscle</translation>
    </message>
    <message>
        <source>The time constants must be greater than 0</source>
        <translation>Les constantes de temps doivent être supérieures à 0</translation>
    </message>
    <message>
        <source>The stimulus and the recording after it must last more than 0 and at most 60 s in all</source>
        <translation>Le stimulus et l’enregistrement qui le suit doivent durer plus de 0 et au plus 60&#xa0;s en tout</translation>
    </message>
    <message>
        <source>The sampling interval must be greater than 0 and give at most 200,000 samples</source>
        <translation>L’intervalle d’échantillonnage doit être supérieur à 0 et donner au plus 200&#x202f;000 échantillons</translation>
    </message>
    <message>
        <source>The noise must not be negative and the scatter at most 50 %</source>
        <translation>Le bruit ne doit pas être négatif et la dispersion au plus de 50&#xa0;%</translation>
    </message>
    <message>
        <source>The muscle length must be at least 0.01 cm</source>
        <translation>La longueur du muscle doit être d’au moins 0,01&#xa0;cm</translation>
    </message>
    <message>
        <source>The stretch of the series elastic element must be at least 0.1 % of the muscle length</source>
        <translation>L’étirement de l’élasticité série doit être d’au moins 0,1&#xa0;% de la longueur du muscle</translation>
    </message>
    <message>
        <source>The solver could not simulate this contraction with these settings; settings nearer the defaults should work!</source>
        <translation>Le solveur n’a pas pu simuler cette contraction avec ces réglages&#xa0;; des réglages plus proches des valeurs par défaut devraient fonctionner&#xa0;!</translation>
    </message>
    <message>
        <source>An experiment holds at most %L1 contractions; clear the chart first</source>
        <translation>Une expérience contient au plus %L1 contractions&#xa0;; videz d’abord l’enregistrement</translation>
    </message>
    <message>
        <source>An experiment holds at most %L1 samples in all, and %L2 contractions of %L3 samples hold more; clear the chart, or record for a shorter time or at a longer sampling interval</source>
        <translation>Une expérience contient au plus %L1 échantillons en tout, et %L2 contractions de %L3 échantillons en contiennent davantage&#xa0;; videz l’enregistrement, ou enregistrez moins longtemps ou avec un intervalle d’échantillonnage plus long</translation>
    </message>
    <message>
        <source>The starting sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>La longueur initiale des sarcomères doit être comprise entre 1,27 et 3,65 µm</translation>
    </message>
    <message>
        <source>The decay time constant must be longer than the rise time constant</source>
        <translation>La constante de temps de décroissance doit être plus longue que celle de montée</translation>
    </message>
    <message>
        <source>The delay must lie between 0 and 1000 ms</source>
        <translation>Le délai doit être compris entre 0 et 1000 ms</translation>
    </message>
    <message>
        <source>The stimulus frequency must lie above 0 and at most 1000 Hz</source>
        <translation>La fréquence de stimulation doit être supérieure à 0 et au plus 1000 Hz</translation>
    </message>
    <message>
        <source>l = %1 µm: active %2, passive %3, total %4</source>
        <translation>l = %1 µm&#xa0;: active %2, passive %3, totale %4</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>passive</source>
        <translation>passive</translation>
    </message>
    <message>
        <source>total</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>Z lines</source>
        <translation>lignes Z</translation>
    </message>
    <message>
        <source>full overlap</source>
        <translation>recouvrement complet</translation>
    </message>
    <message>
        <source>no overlap</source>
        <translation>aucun recouvrement</translation>
    </message>
    <message>
        <source>peak</source>
        <translation>pic</translation>
    </message>
    <message>
        <source>twitch</source>
        <translation>secousse</translation>
    </message>
    <message>
        <source>%1: peak %2 of the tetanic force</source>
        <translation>%1&#xa0;: pic à %2 de la force tétanique</translation>
    </message>
    <message>
        <source>Twitch-to-tetanus ratio: %1</source>
        <translation>Rapport secousse/tétanos&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fused from %1 Hz on</source>
        <translation>Fusionné à partir de %1 Hz</translation>
    </message>
    <message>
        <source>No frequency of the series gives a fused tetanus</source>
        <translation>Aucune fréquence de la série ne donne un tétanos fusionné</translation>
    </message>
    <message>
        <source>This session is an assignment: its mystery muscle stays as it is, hidden, until it is graded</source>
        <translation>Cette session est un devoir&#xa0;: son muscle mystère reste tel quel, caché, jusqu’à ce qu’il soit noté</translation>
    </message>
    <message>
        <source>A series holds at most %1 lengths or frequencies</source>
        <translation>Une série contient au plus %1 longueurs ou fréquences</translation>
    </message>
    <message>
        <source>A sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>Une longueur de sarcomère doit être comprise entre 1,27 et 3,65 µm</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Tensigraph graph</source>
        <translation>Graphique Tensigraph</translation>
    </message>
    <message>
        <source>Unable to make the PNG image: %1</source>
        <translation>Impossible de créer l’image PNG&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Is a named pipe (FIFO), not an ordinary file</source>
        <translation>Est un tube nommé (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a device, not an ordinary file</source>
        <translation>Est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a folder, not an ordinary file</source>
        <translation>Est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a socket, not an ordinary file</source>
        <translation>Est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is not an ordinary file</source>
        <translation>N’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>File too large (more than %1)</source>
        <translation>Fichier trop volumineux (plus de %1)</translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to %1 file &quot;%2&quot;: %3</source>
        <translation>Fichier «&#xa0;%2&#xa0;»&#xa0;: %1 impossible&#xa0;: %3</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the file takes no more bytes</source>
        <translation>le fichier n’accepte plus d’octets</translation>
    </message>
    <message>
        <source>/proc/self/fd/%1/%2</source>
        <translation>/proc/self/fd/%1/%2</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FitAxes</name>
    <message>
        <source>&amp;Fit axes to all curves</source>
        <translation>&amp;Ajuster les axes à toutes les courbes</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>A curve reaches beyond the axes of the first curve; the part beyond them is not shown.</source>
        <translation>Une courbe dépasse les axes de la première courbe&#xa0;; la partie au-delà n’est pas affichée.</translation>
    </message>
    <message>
        <source>Curves beyond the axes</source>
        <translation>Courbes au-delà des axes</translation>
    </message>
    <message>
        <source>Fit axes to all curves</source>
        <translation>Ajuster les axes à toutes les courbes</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>  ← maximum power</source>
        <translation>  ← puissance maximale</translation>
    </message>
</context>
<context>
    <name>Heading</name>
    <message>
        <source>Physiology: Tetanized Tensigraph.</source>
        <translation>Physiologie&#xa0;: Tensigraph tétanisé.</translation>
    </message>
</context>
<context>
    <name>LegendSetting</name>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>&amp;K values</source>
        <translation>Valeurs de &amp;K</translation>
    </message>
    <message>
        <source>Each curve of a multiple curves graph is named by its K</source>
        <translation>Chaque courbe d’un graphique à plusieurs courbes est nommée par son K</translation>
    </message>
    <message>
        <source>&amp;Model and parameters</source>
        <translation>&amp;Modèle et paramètres</translation>
    </message>
    <message>
        <source>Each curve of a multiple curves graph is named by its model and parameters</source>
        <translation>Chaque courbe d’un graphique à plusieurs courbes est nommée par son modèle et ses paramètres</translation>
    </message>
</context>
<context>
    <name>MeasuredData</name>
    <message>
        <source>Line %1 is not a load and a velocity: &quot;%2&quot;</source>
        <translation>La ligne %1 n’est pas une charge et une vitesse&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>. The file is not in UTF-8; save it as UTF-8</source>
        <translation>. Le fichier n’est pas en UTF-8&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>There are no loads and velocities to read.</source>
        <translation>Il n’y a aucune charge ni vitesse à lire.</translation>
    </message>
    <message>
        <source>The file is in %1; save it as UTF-8.</source>
        <translation>Le fichier est en %1&#xa0;; enregistrez-le en UTF-8.</translation>
    </message>
    <message>
        <source>Unable to import file &quot;%1&quot;: %2</source>
        <translation>Impossible d’importer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The isometric force Fmax must be greater than 0.</source>
        <translation>La force isométrique Fmax doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Point %1 is not a finite number.</source>
        <translation>Le point %1 n’est pas un nombre fini.</translation>
    </message>
    <message>
        <source>Point %1 has a negative load: loads cannot be negative.</source>
        <translation>Le point %1 a une charge négative&#xa0;: les charges ne peuvent pas être négatives.</translation>
    </message>
    <message>
        <source>All loads are equal: the fit needs at least two different loads.</source>
        <translation>Toutes les charges sont égales&#xa0;: l’ajustement demande au moins deux charges différentes.</translation>
    </message>
    <message>
        <source>the isometric force Fmax must be greater than 0.</source>
        <translation>la force isométrique Fmax doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>There are more than 100,000 loads and velocities; at most 100,000 points can be read or fitted.</source>
        <translation>Il y a plus de 100&#xa0;000 charges et vitesses&#xa0;; au plus 100&#xa0;000 points peuvent être lus ou ajustés.</translation>
    </message>
    <message>
        <source>Row %1 has no velocity: fill it in or delete the row.</source>
        <translation>La ligne %1 n’a pas de vitesse&#xa0;: complétez-la ou supprimez la ligne.</translation>
    </message>
    <message>
        <source>Row %1 has no load: fill it in or delete the row.</source>
        <translation>La ligne %1 n’a pas de charge&#xa0;: complétez-la ou supprimez la ligne.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: the fit does not converge to a curve with a &gt; 0, b &gt; 0 and c &gt; a·b.</source>
        <translation>Aucune courbe de Hill ne s’ajuste à ces points&#xa0;: l’ajustement ne converge pas vers une courbe avec a &gt; 0, b &gt; 0 et c &gt; a·b.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation needs at least %1 points, one for each unknown (%2); there is 1.</source>
        <translation>L’ajustement de l’équation de Hill demande au moins %1 points, un par inconnue (%2)&#xa0;; il y en a 1.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation needs at least %1 points, one for each unknown (%2); there are %3.</source>
        <translation>L’ajustement de l’équation de Hill demande au moins %1 points, un par inconnue (%2)&#xa0;; il y en a %3.</translation>
    </message>
    <message>
        <source>Point %1 has a velocity of %2: relative errors (weights 1/V²) need every velocity above 0. Fit with equal weights, or leave the point out.</source>
        <translation>Le point %1 a une vitesse de %2&#xa0;: des erreurs relatives (poids 1/V²) demandent que chaque vitesse soit supérieure à 0. Ajustez avec des poids égaux, ou retirez le point.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: no velocity is above 0, and Hill&apos;s curve needs shortening velocities. Check that the second column holds the velocities.</source>
        <translation>Aucune courbe de Hill ne passe par ces points&#xa0;: aucune vitesse n’est supérieure à 0, et la courbe de Hill demande des vitesses de raccourcissement. Vérifiez que la deuxième colonne contient les vitesses.</translation>
    </message>
    <message>
        <source>Point %1 has a velocity of %2, below -%3 % of the largest velocity (%4): a small negative velocity near Fmax is taken as measurement error, but this one is a lengthening muscle, outside Hill&apos;s equation for shortening. Leave the point out, or check its sign.</source>
        <translation>Le point %1 a une vitesse de %2, inférieure à -%3&#xa0;% de la plus grande vitesse (%4)&#xa0;: une petite vitesse négative près de Fmax est prise pour une erreur de mesure, mais celle-ci est celle d’un muscle qui s’allonge, hors de l’équation de Hill pour le raccourcissement. Retirez le point, ou vérifiez son signe.</translation>
    </message>
    <message>
        <source>Point %1 has a load of %2 %3, above the fixed Fmax of %4 %3: no muscle shortens under a load above its isometric force. Fix Fmax at the isometric force measured on the same muscle, or leave it free.</source>
        <translation>Le point %1 a une charge de %2&#xa0;%3, supérieure à la Fmax fixée de %4&#xa0;%3&#xa0;: aucun muscle ne se raccourcit sous une charge supérieure à sa force isométrique. Fixez Fmax à la force isométrique mesurée sur le même muscle, ou laissez-la libre.</translation>
    </message>
    <message>
        <source>There are only two different loads: the three unknowns a, b and c need at least three. Measure at a third load, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>Il n’y a que deux charges différentes&#xa0;: les trois inconnues a, b et c en demandent au moins trois. Mesurez à une troisième charge, ou fixez Fmax à la force isométrique mesurée sur le même muscle.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: the velocities do not fall as the load rises, while Hill&apos;s curve falls from Vmax at no load to 0 at Fmax. Check that the first column holds the loads and the second the velocities.</source>
        <translation>Aucune courbe de Hill ne passe par ces points&#xa0;: les vitesses ne diminuent pas quand la charge augmente, alors que la courbe de Hill descend de Vmax à charge nulle à 0 à Fmax. Vérifiez que la première colonne contient les charges et la deuxième les vitesses.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they lie on a straight line or bend the wrong way, without the hollow bend of Hill&apos;s curve. Measure more loads over the whole range.</source>
        <translation>Aucune courbe de Hill ne passe par ces points&#xa0;: ils sont alignés ou courbés dans le mauvais sens, sans la concavité de la courbe de Hill. Mesurez plus de charges sur toute l’étendue.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they lie on a straight line or bend the wrong way, without the hollow bend of Hill&apos;s curve, so a, b and c cannot be told apart. Measure more loads over the whole range, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>Aucune courbe de Hill ne passe par ces points&#xa0;: ils sont alignés ou courbés dans le mauvais sens, sans la concavité de la courbe de Hill, si bien que a, b et c ne peuvent être distingués. Mesurez plus de charges sur toute l’étendue, ou fixez Fmax à la force isométrique mesurée sur le même muscle.</translation>
    </message>
    <message>
        <source>No Hill curve fits these points: they stop well short of Fmax (the slowest velocity is still %1 % of the fastest), so where the curve meets the load axis cannot be found from them. Fix Fmax at the isometric force measured on the same muscle, or measure heavier loads.</source>
        <translation>Aucune courbe de Hill ne passe par ces points&#xa0;: ils s’arrêtent bien avant Fmax (la vitesse la plus lente vaut encore %1&#xa0;% de la plus rapide), si bien qu’on ne peut en déduire où la courbe coupe l’axe des charges. Fixez Fmax à la force isométrique mesurée sur le même muscle, ou mesurez des charges plus lourdes.</translation>
    </message>
    <message>
        <source>The heaviest load is %1 % of the fitted Fmax: Fmax and K are extrapolated beyond the measurements and uncertain. Measure heavier loads, or fix Fmax at the isometric force measured on the same muscle.</source>
        <translation>La charge la plus lourde vaut %1&#xa0;% de la Fmax ajustée&#xa0;: Fmax et K sont extrapolées au-delà des mesures et incertaines. Mesurez des charges plus lourdes, ou fixez Fmax à la force isométrique mesurée sur le même muscle.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1!</source>
        <extracomment>%1 is a whole message; the translation adds the language&apos;s exclamation marks</extracomment>
        <translation>%1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Hill&apos;s equation, full form</source>
        <translation>Équation de Hill, forme complète</translation>
    </message>
    <message>
        <source>Hill&apos;s equation, normalized form</source>
        <translation>Équation de Hill, forme normalisée</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics, 2-state model</source>
        <translation>Cinétique des ponts transversaux, modèle à 2 états</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics, 3-state model</source>
        <translation>Cinétique des ponts transversaux, modèle à 3 états</translation>
    </message>
    <message>
        <source>Huxley&apos;s sliding filament model</source>
        <translation>Modèle des filaments glissants de Huxley</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre à virgule valide</translation>
    </message>
</context>
<context>
    <name>OnDemand</name>
    <message>
        <source>%1 is from another version of the program</source>
        <translation>%1 appartient à une autre version du programme</translation>
    </message>
    <message>
        <source>SVG files and printing are not available: %1. Installing the program again should mend it.</source>
        <translation>Les fichiers SVG et l’impression ne sont pas disponibles&#xa0;: %1. Réinstaller le programme devrait y remédier.</translation>
    </message>
    <message>
        <source>Sound is not available: %1. Installing the program again should mend it.</source>
        <translation>Le son n’est pas disponible&#xa0;: %1. Réinstaller le programme devrait y remédier.</translation>
    </message>
    <message>
        <source>The curve cannot be played: %1</source>
        <translation>La courbe ne peut pas être jouée&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no sound output on this computer</source>
        <translation>cet ordinateur n’a pas de sortie son</translation>
    </message>
    <message>
        <source>the sound output does not take 16-bit sound of one channel</source>
        <translation>la sortie son n’accepte pas un son de 16 bits sur un canal</translation>
    </message>
    <message>
        <source>the sound output refused to play</source>
        <translation>la sortie son a refusé de jouer</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>%1 → %2 transition rate must be greater than 0</source>
        <extracomment>%1 and %2 are the states, e.g. &quot;S₁&quot; and &quot;S₂&quot;</extracomment>
        <translation>Le taux de transition %1 → %2 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Parameter a must be greater than 0</source>
        <translation>Le paramètre a doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Parameter b must be greater than 0</source>
        <translation>Le paramètre b doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Parameter c must be greater than 0</source>
        <translation>Le paramètre c doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Parameter c must be greater than a × b</source>
        <translation>Le paramètre c doit être supérieur à a × b</translation>
    </message>
    <message>
        <source>Constant K must be greater than 0</source>
        <translation>La constante K doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Attachment rate fApp must be greater than 0</source>
        <translation>Le taux d’attachement fApp doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Detachment rate constant must be greater than 0</source>
        <translation>Le taux de détachement doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Attachment rate f₁ must be greater than 0</source>
        <translation>Le taux d’attachement f₁ doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Detachment rate g₁ must be greater than 0</source>
        <translation>Le taux de détachement g₁ doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Detachment rate g₂ must be greater than 0</source>
        <translation>Le taux de détachement g₂ doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Attachment range h must be greater than 0</source>
        <translation>La portée d’attachement h doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Detachment rate g₂ must be greater than 0.714 × (f₁ + g₁)</source>
        <translation>Le taux de détachement g₂ doit être supérieur à 0,714 × (f₁ + g₁)</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>(fit)</source>
        <translation>(ajustée)</translation>
    </message>
</context>
<context>
    <name>PrintPage</name>
    <message>
        <source>Parameters: </source>
        <translation>Paramètres&#xa0;: </translation>
    </message>
    <message>
        <source>K = %1;  F%2max = %3%4;  V%2max = %5%6;  P%2max = %7%8 at F%2 = %9%10, V%2 = %11%12</source>
        <translation>K = %1;  F%2max = %3%4;  V%2max = %5%6;  P%2max = %7%8 à F%2 = %9%10, V%2 = %11%12</translation>
    </message>
    <message>
        <source>Curve %1: %2</source>
        <translation>Courbe %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 = %2 (fixed)</source>
        <translation>%1 = %2 (fixée)</translation>
    </message>
    <message>
        <source>%1 = %2, standard error %3, 95 % interval %4 to %5</source>
        <translation>%1 = %2, erreur type %3, intervalle à 95&#xa0;% de %4 à %5</translation>
    </message>
    <message numerus="yes">
        <source>Fitted to %n measured points:</source>
        <translation>
            <numerusform>Ajusté à %n point mesuré&#xa0;:</numerusform>
            <numerusform>Ajusté à %n points mesurés&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Vmax = %1 µm/s (a half-sarcomere), %2 muscle lengths per second (sarcomeres of %3 µm)</source>
        <translation>Vmax = %1 µm/s (un demi-sarcomère), %2 longueurs de muscle par seconde (sarcomères de %3 µm)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>le champ «&#xa0;%1&#xa0;» manque</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 entries, more than %3</source>
        <translation>«&#xa0;%1&#xa0;» contient %2 entrées, plus que %3</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; is longer than %2 characters</source>
        <translation>le texte de «&#xa0;%1&#xa0;» dépasse %2 caractères</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no model: &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun modèle&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of curve: &quot;%2&quot; (V, P or VP)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un type de courbe&#xa0;: «&#xa0;%2&#xa0;» (V, P ou VP)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair of a load and a velocity</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une paire charge et vitesse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 where the curve&apos;s place on the graph gives %3</source>
        <translation>«&#xa0;%1&#xa0;» vaut %2 alors que la place de la courbe sur le graphique donne %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 parameters; the model %3 has %4</source>
        <translation>«&#xa0;%1&#xa0;» contient %2 paramètres&#xa0;; le modèle %3 en a %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot; where the model %3 has &quot;%4&quot;</source>
        <translation>«&#xa0;%1&#xa0;» vaut «&#xa0;%2&#xa0;» là où le modèle %3 a «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; cannot be computed: %2</source>
        <translation>la courbe «&#xa0;%1&#xa0;» ne peut pas être calculée&#xa0;: %2</translation>
    </message>
    <message>
        <source>the parameters of &quot;%1&quot; are refused: %2</source>
        <translation>les paramètres de «&#xa0;%1&#xa0;» sont refusés&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot;, not a fitted quantity</source>
        <translation>«&#xa0;%1&#xa0;» vaut «&#xa0;%2&#xa0;», qui n’est pas une grandeur ajustée</translation>
    </message>
    <message>
        <source>the graph holds %1 curves; a graph holds one to five</source>
        <translation>le graphique contient %1 courbes&#xa0;; un graphique en contient une à cinq</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has several curves with velocity and power, which draws one curve only</source>
        <translation>«&#xa0;%1&#xa0;» contient plusieurs courbes avec vitesse et puissance, qui ne trace qu’une seule courbe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 curves on a single-curve graph</source>
        <translation>«&#xa0;%1&#xa0;» contient %2 courbes sur un graphique à courbe unique</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, which does not follow the %3 curves on the graph</source>
        <translation>«&#xa0;%1&#xa0;» vaut %2, ce qui ne suit pas les %3 courbes du graphique</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adds to a graph whose settings are not the session&apos;s</source>
        <translation>«&#xa0;%1&#xa0;» s’ajoute à un graphique dont les réglages ne sont pas ceux de la session</translation>
    </message>
    <message>
        <source>this is no session file: its JSON breaks off or is malformed at character %1 (%2)</source>
        <translation>ce n’est pas un fichier de session&#xa0;: son JSON s’interrompt ou est mal formé au caractère %1 (%2)</translation>
    </message>
    <message>
        <source>this is no session file: it holds no JSON object</source>
        <translation>ce n’est pas un fichier de session&#xa0;: il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>this is no session file: its &quot;format&quot; is not &quot;%1&quot;</source>
        <translation>ce n’est pas un fichier de session&#xa0;: son «&#xa0;format&#xa0;» n’est pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>it was made by a newer Tensigraph (session format version %1; this version reads %2)</source>
        <translation>elle a été créée par un Tensigraph plus récent (format de session version %1&#xa0;; cette version lit %2)</translation>
    </message>
    <message>
        <source>&quot;model&quot; is not the variant &quot;hillFull&quot; or &quot;kinetics2State&quot; chooses</source>
        <translation>«&#xa0;model&#xa0;» n’est pas la variante que choisit «&#xa0;hillFull&#xa0;» ou «&#xa0;kinetics2State&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;multipleCurves&quot; is true with velocity and power, which draws one curve only</source>
        <translation>«&#xa0;multipleCurves&#xa0;» vaut true avec vitesse et puissance, qui ne trace qu’une seule courbe</translation>
    </message>
    <message>
        <source>Unable to open session &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir la session «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 to 2^53</source>
        <translation>« %1 » n’est pas un nombre entier de 0 à 2^53</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has contractions but no muscle</source>
        <translation>« %1 » a des contractions mais pas de muscle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more samples than %2 in all</source>
        <translation>« %1 » contient en tout plus de %2 échantillons</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a negative load</source>
        <translation>« %1 » est une charge négative</translation>
    </message>
    <message>
        <source>the contraction &quot;%1&quot; cannot be simulated: %2</source>
        <translation>la contraction « %1 » ne peut pas être simulée : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a session and takes more than %2 bytes</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie d’une session et occupe plus de %2 octets</translation>
    </message>
    <message>
        <source>it holds more than %1 numbers, texts and lists, more than any session holds</source>
        <translation>il contient plus de %1 nombres, textes et listes, plus que toute session</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds lists or objects %2 deep, deeper than any session</source>
        <translation>«&#xa0;%1&#xa0;» contient des listes ou des objets sur %2 niveaux, plus que toute session</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;%2&quot;, which is not the parameter&apos;s value %3</source>
        <translation>«&#xa0;%1&#xa0;» vaut «&#xa0;%2&#xa0;», ce qui n’est pas la valeur %3 du paramètre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is refused: %2 (&quot;%3&quot; is %4)</source>
        <translation>«&#xa0;%1&#xa0;» est refusé&#xa0;: %2 («&#xa0;%3&#xa0;» vaut %4)</translation>
    </message>
    <message>
        <source>it is in %1; save it as UTF-8</source>
        <translation>il est en %1&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty</source>
        <translation>«&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number above 0</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>&quot;assignment&quot; needs the experiment&apos;s mystery muscle, not revealed</source>
        <translation>«&#xa0;assignment&#xa0;» demande le muscle mystère de l’expérience, non révélé</translation>
    </message>
    <message>
        <source>it is no assignment: it names no student</source>
        <translation>ce n’est pas un devoir&#xa0;: il ne nomme aucun étudiant</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no legend: &quot;%2&quot; (K or parameters)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une légende&#xa0;: «&#xa0;%2&#xa0;» (K ou parameters)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a sarcomere length from 1.27 to 3.65 µm</source>
        <translation>« %1 » vaut %2, ce qui n’est pas une longueur de sarcomère de 1,27 à 3,65 µm</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a frequency above 0 and at most 1000 Hz</source>
        <translation>« %1 » vaut %2, ce qui n’est pas une fréquence supérieure à 0 et d’au plus 1000 Hz</translation>
    </message>
    <message>
        <source>the series &quot;%1&quot; cannot be simulated: %2</source>
        <translation>la série « %1 » ne peut pas être simulée : %2</translation>
    </message>
</context>
<context>
    <name>TBackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TClassCommands</name>
    <message>
        <source>Session no&amp;tes…</source>
        <translation>No&amp;tes de la session…</translation>
    </message>
    <message>
        <source>Assign&amp;ments</source>
        <translation>&amp;Devoirs</translation>
    </message>
    <message>
        <source>&amp;Make…</source>
        <translation>&amp;Créer…</translation>
    </message>
    <message>
        <source>&amp;Answer…</source>
        <translation>&amp;Répondre…</translation>
    </message>
    <message>
        <source>&amp;Grade…</source>
        <translation>&amp;Noter…</translation>
    </message>
    <message>
        <source>Shows the notes of this session beside the window</source>
        <translation>Affiche les notes de cette session à côté de la fenêtre</translation>
    </message>
    <message>
        <source>Makes a session with a mystery muscle of their own for each student of a roster</source>
        <translation>Crée pour chaque étudiant d’une liste une session avec son propre muscle mystère</translation>
    </message>
    <message>
        <source>Gives the Fmax, Vmax and K of this assignment&apos;s mystery muscle</source>
        <translation>Donne les Fmax, Vmax et K du muscle mystère de ce devoir</translation>
    </message>
    <message>
        <source>Grades the students&apos; answers against the key</source>
        <translation>Note les réponses des étudiants d’après la clé</translation>
    </message>
</context>
<context>
    <name>TCurveAccess</name>
    <message>
        <source>P&amp;lay curve</source>
        <translation>&amp;Jouer la courbe</translation>
    </message>
    <message>
        <source>Show &amp;values…</source>
        <translation>Afficher les &amp;valeurs…</translation>
    </message>
    <message>
        <source>&amp;Walk along the curve</source>
        <translation>&amp;Parcourir la courbe</translation>
    </message>
    <message>
        <source>Hear the curves: the pitch rises with the value as the load goes from 0 to Fmax; a click marks maximum power. Escape stops it.</source>
        <translation>Écouter les courbes&#xa0;: la hauteur monte avec la valeur pendant que la charge va de 0 à Fmax&#xa0;; un clic marque la puissance maximale. Échap l’arrête.</translation>
    </message>
    <message>
        <source>A table of the load, velocity and power of each curve</source>
        <translation>Un tableau de la charge, de la vitesse et de la puissance de chaque courbe</translation>
    </message>
    <message>
        <source>Move along the curves with the arrow keys, Page Up and Page Down, Home and End</source>
        <translation>Parcourir les courbes avec les flèches, Page préc. et Page suiv., Début et Fin</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Arrêter le son</translation>
    </message>
    <message>
        <source>Playing the velocity curve</source>
        <translation>Lecture de la courbe de vitesse</translation>
    </message>
    <message>
        <source>Playing the power curve</source>
        <translation>Lecture de la courbe de puissance</translation>
    </message>
    <message>
        <source>Playing curve %1 of %2, K = %3: velocity</source>
        <extracomment>%1 and %2 count the curves, %3 is the curve&apos;s K</extracomment>
        <translation>Courbe %1 sur %2 en lecture, K = %3&#xa0;: vitesse</translation>
    </message>
    <message>
        <source>Playing curve %1 of %2, K = %3: power</source>
        <translation>Courbe %1 sur %2 en lecture, K = %3&#xa0;: puissance</translation>
    </message>
    <message>
        <source>Sound stopped</source>
        <translation>Son arrêté</translation>
    </message>
</context>
<context>
    <name>TCurveValuesModel</name>
    <message>
        <source>maximum velocity</source>
        <translation>vitesse maximale</translation>
    </message>
    <message>
        <source>maximum power</source>
        <translation>puissance maximale</translation>
    </message>
    <message>
        <source>maximum load</source>
        <translation>charge maximale</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Charge %1</translation>
    </message>
    <message>
        <source>Velocity %1</source>
        <translation>Vitesse %1</translation>
    </message>
    <message>
        <source>Power %1</source>
        <translation>Puissance %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>TDocument</name>
    <message>
        <source>Edit of the measured data</source>
        <translation>Modification des données mesurées</translation>
    </message>
    <message>
        <source>Rows added to the measured data</source>
        <translation>Lignes ajoutées aux données mesurées</translation>
    </message>
    <message>
        <source>Rows deleted from the measured data</source>
        <translation>Lignes supprimées des données mesurées</translation>
    </message>
    <message>
        <source>Measured data replaced</source>
        <translation>Données mesurées remplacées</translation>
    </message>
    <message>
        <source>Change of model</source>
        <translation>Changement de modèle</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Measured points on the graph</source>
        <translation>Points mesurés sur le graphique</translation>
    </message>
    <message>
        <source>Use in the model</source>
        <translation>Utiliser dans le modèle</translation>
    </message>
    <message>
        <source>Fit axes to all curves</source>
        <translation>Ajuster les axes à toutes les courbes</translation>
    </message>
    <message>
        <source>This work cannot be drawn again as it was kept.</source>
        <translation>Ce travail ne peut pas être redessiné tel qu’il a été conservé.</translation>
    </message>
    <message>
        <source>Edit of the notes</source>
        <translation>Modification des notes</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>The notes hold at most %1 characters</source>
        <translation>Les notes contiennent au plus %1 caractères</translation>
    </message>
    <message>
        <source>This session is no assignment: it takes no answers</source>
        <translation>Cette session n’est pas un devoir&#xa0;: elle ne prend pas de réponses</translation>
    </message>
    <message>
        <source>Every answer must be a number greater than 0</source>
        <translation>Chaque réponse doit être un nombre supérieur à 0</translation>
    </message>
</context>
<context>
    <name>TGraphCommands</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: the name must end in .png, .svg or .pdf</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>Unable to print the graph</source>
        <translation>Impossible d’imprimer le graphique</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>Print graph</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>PNG image, 2× (*.png)</source>
        <translation>Image PNG, 2× (*.png)</translation>
    </message>
    <message>
        <source>PNG image, 4× (*.png)</source>
        <translation>Image PNG, 4× (*.png)</translation>
    </message>
    <message>
        <source>&amp;Copy graph</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>&amp;Save graph as…</source>
        <translation>Enregistrer le graphique &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export data…</source>
        <translation>&amp;Exporter les données…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Copy the graph to the clipboard as a picture</source>
        <translation>Copier le graphique dans le presse-papiers sous forme d’image</translation>
    </message>
    <message>
        <source>Save the graph as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Enregistrer le graphique en image PNG, en dessin SVG ou en document PDF</translation>
    </message>
    <message>
        <source>Write the points of the curves on the graph to a CSV table</source>
        <translation>Écrire les points des courbes du graphique dans un tableau CSV</translation>
    </message>
    <message>
        <source>Print the graph on a page of its own</source>
        <translation>Imprimer le graphique sur une page à part</translation>
    </message>
    <message>
        <source>Graph copied</source>
        <translation>Graphique copié</translation>
    </message>
    <message>
        <source>Graph saved as %1</source>
        <translation>Graphique enregistré sous %1</translation>
    </message>
    <message>
        <source>Data exported to %1</source>
        <translation>Données exportées vers %1</translation>
    </message>
    <message>
        <source>Graph commands</source>
        <translation>Commandes du graphique</translation>
    </message>
</context>
<context>
    <name>TSessionCommands</name>
    <message>
        <source>Hill&apos;s equation: the worked example</source>
        <translation>Équation de Hill&#xa0;: l’exemple détaillé</translation>
    </message>
    <message>
        <source>The four models at one K</source>
        <translation>Les quatre modèles pour un même K</translation>
    </message>
    <message>
        <source>A family of K values</source>
        <translation>Une famille de valeurs de K</translation>
    </message>
    <message>
        <source>Measured data and their fit</source>
        <translation>Données mesurées et leur ajustement</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>the new session</source>
        <translation>la nouvelle session</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save the changes to %1 first?</source>
        <translation>Enregistrer d’abord les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Tensigraph sessions (*.tensigraph);;All files (*)</source>
        <translation>Sessions Tensigraph (*.tensigraph);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save session</source>
        <translation>Enregistrer la session</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <source>Opens the example as a new session</source>
        <translation>Ouvre l’exemple comme nouvelle session</translation>
    </message>
    <message>
        <source>Recover unsaved work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>Tensigraph did not end properly last time. Restore the work that was not saved?</source>
        <translation>Tensigraph ne s’est pas fermé correctement la dernière fois. Restaurer le travail non enregistré&#xa0;?</translation>
    </message>
    <message>
        <source>Hill 1938: frog sartorius at 0 °C</source>
        <translation>Hill 1938&#xa0;: sartorius de grenouille à 0 °C</translation>
    </message>
    <message>
        <source>Slow and fast rat muscle fibres</source>
        <translation>Fibres musculaires lentes et rapides du rat</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation>&amp;Aucun fichier récent</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1 other Tensigraph windows keep their copies</source>
        <translation>%1 autres fenêtres de Tensigraph gardent déjà leurs copies</translation>
    </message>
    <message>
        <source>Unsaved work cannot be copied for recovery after a crash: %1. Tensigraph keeps trying.</source>
        <translation>Le travail non enregistré ne peut pas être copié pour une récupération après un plantage&#xa0;: %1. Tensigraph continue d’essayer.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TfCrossBridge</name>
    <message>
        <source>Cross-bridge view</source>
        <translation>Vue des ponts transversaux</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>&amp;Save chart as…</source>
        <translation>&amp;Enregistrer le graphique sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Load F′:</source>
        <translation>&amp;Charge F′&#xa0;:</translation>
    </message>
    <message>
        <source>Load, in thousandths of the isometric force</source>
        <translation>Charge, en millièmes de la force isométrique</translation>
    </message>
    <message>
        <source>Load F′</source>
        <translation>Charge F′</translation>
    </message>
    <message>
        <source>The load as a fraction of the isometric force P₀, from 0 to 1</source>
        <translation>La charge en fraction de la force isométrique P₀, de 0 à 1</translation>
    </message>
    <message>
        <source>A&amp;dd to measured data</source>
        <translation>A&amp;jouter aux données mesurées</translation>
    </message>
    <message>
        <source>Hand ten points of the curve (F′ = 0, 0.1, …, 0.9) to the measured data, to fit Hill&apos;s equation to them</source>
        <translation>Transmettre dix points de la courbe (F′ = 0&#xa0;; 0,1&#xa0;; …&#xa0;; 0,9) aux données mesurées, pour y ajuster l’équation de Hill</translation>
    </message>
    <message>
        <source>Attached bridges, energy, work and efficiency</source>
        <translation>Ponts attachés, énergie, travail et rendement</translation>
    </message>
    <message>
        <source>Add to measured data</source>
        <translation>Ajouter aux données mesurées</translation>
    </message>
    <message>
        <source>Press Compute in the main window: the view shows the muscle computed last.</source>
        <translation>Appuyez sur Calculer dans la fenêtre principale&#xa0;: la vue montre le dernier muscle calculé.</translation>
    </message>
    <message>
        <source>Choose Huxley&apos;s sliding filament model in the main window&apos;s Model menu and press Compute.</source>
        <translation>Choisissez le modèle des filaments glissants de Huxley dans le menu Modèle de la fenêtre principale et appuyez sur Calculer.</translation>
    </message>
    <message>
        <source>The load F′ must lie between 0 and 1!</source>
        <translation>La charge F′ doit être comprise entre 0 et 1&#xa0;!</translation>
    </message>
    <message>
        <source>Ten points of the curve added to the measured data</source>
        <translation>Dix points de la courbe ajoutés aux données mesurées</translation>
    </message>
    <message>
        <source>Chart copied</source>
        <translation>Graphique copié</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Graphique enregistré sous %1</translation>
    </message>
    <message>
        <source>Unable to print the chart</source>
        <translation>Impossible d’imprimer le graphique</translation>
    </message>
    <message>
        <source>Cross-&amp;bridge view…</source>
        <translation>Vue des ponts &amp;transversaux…</translation>
    </message>
    <message>
        <source>The attached bridges and the energy of Huxley&apos;s model at a load</source>
        <translation>Les ponts attachés et l’énergie du modèle de Huxley à une charge donnée</translation>
    </message>
</context>
<context>
    <name>TfExperiment</name>
    <message>
        <source>%1 must not be negative!</source>
        <translation>%1&#xa0;: la valeur ne doit pas être négative&#xa0;!</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Enregistrer le tracé sous</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;CSV table (*.csv)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf);;Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimer le tracé</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Tracé</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>&amp;Copier le tracé</translation>
    </message>
    <message>
        <source>&amp;Save chart as…</source>
        <translation>&amp;Enregistrer le tracé sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Afterload</source>
        <translation>Postcharge</translation>
    </message>
    <message>
        <source>S&amp;timulate</source>
        <translation>S&amp;timuler</translation>
    </message>
    <message>
        <source>&amp;Afterload:</source>
        <translation>&amp;Postcharge&#xa0;:</translation>
    </message>
    <message>
        <source>Loads of a series</source>
        <translation>Charges d’une série</translation>
    </message>
    <message>
        <source>e.g. 10; 20; 40; 60</source>
        <translation>p.&#xa0;ex. 10; 20; 40; 60</translation>
    </message>
    <message>
        <source>Run a &amp;series</source>
        <translation>Lancer une &amp;série</translation>
    </message>
    <message>
        <source>&amp;Loads:</source>
        <translation>&amp;Charges&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;dd to measured data</source>
        <translation>A&amp;jouter aux données mesurées</translation>
    </message>
    <message>
        <source>Clea&amp;r chart</source>
        <translation>Effacer le t&amp;racé</translation>
    </message>
    <message>
        <source>Tetanus</source>
        <translation>Tétanos</translation>
    </message>
    <message>
        <source>Activation time constant</source>
        <translation>Constante de temps d’activation</translation>
    </message>
    <message>
        <source>Muscle length L0</source>
        <translation>Longueur du muscle L0</translation>
    </message>
    <message>
        <source>Series elastic stretch at Fmax</source>
        <translation>Étirement de l’élasticité série à Fmax</translation>
    </message>
    <message>
        <source>% of L0</source>
        <translation>% de L0</translation>
    </message>
    <message>
        <source>Maximum shortening</source>
        <translation>Raccourcissement maximal</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Force noise SD</source>
        <translation>ÉT du bruit de force</translation>
    </message>
    <message>
        <source>Length noise SD</source>
        <translation>ÉT du bruit de longueur</translation>
    </message>
    <message>
        <source>Trial scatter</source>
        <translation>Dispersion entre essais</translation>
    </message>
    <message>
        <source>Force and shortening against time</source>
        <translation>Force et raccourcissement en fonction du temps</translation>
    </message>
    <message>
        <source>Contractions measured</source>
        <translation>Contractions mesurées</translation>
    </message>
    <message>
        <source>Stimulate</source>
        <translation>Stimuler</translation>
    </message>
    <message>
        <source>Run a series</source>
        <translation>Lancer une série</translation>
    </message>
    <message>
        <source>Add to measured data</source>
        <translation>Ajouter aux données mesurées</translation>
    </message>
    <message>
        <source>Clear chart</source>
        <translation>Effacer le tracé</translation>
    </message>
    <message>
        <source>The tetanus</source>
        <translation>Le tétanos</translation>
    </message>
    <message>
        <source>The activation time constant</source>
        <translation>La constante de temps d’activation</translation>
    </message>
    <message>
        <source>The series elastic stretch</source>
        <translation>L’étirement de l’élasticité série</translation>
    </message>
    <message>
        <source>The maximum shortening</source>
        <translation>Le raccourcissement maximal</translation>
    </message>
    <message>
        <source>The muscle length</source>
        <translation>La longueur du muscle</translation>
    </message>
    <message>
        <source>The seed</source>
        <translation>La graine</translation>
    </message>
    <message>
        <source>The seed must be a whole number of at most 16 digits!</source>
        <translation>La graine doit être un nombre entier d’au plus 16 chiffres&#xa0;!</translation>
    </message>
    <message>
        <source>The force noise</source>
        <translation>Le bruit de force</translation>
    </message>
    <message>
        <source>The length noise</source>
        <translation>Le bruit de longueur</translation>
    </message>
    <message>
        <source>The trial scatter</source>
        <translation>La dispersion entre essais</translation>
    </message>
    <message>
        <source>Muscle: %1; %2</source>
        <translation>Muscle&#xa0;: %1&#xa0;; %2</translation>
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
        <translation>Impossible d’imprimer le tracé</translation>
    </message>
    <message>
        <source>E&amp;xperiment…</source>
        <translation>E&amp;xpérience…</translation>
    </message>
    <message>
        <source>&amp;Mystery muscle</source>
        <translation>&amp;Muscle mystère</translation>
    </message>
    <message>
        <source>Mystery muscle</source>
        <translation>Muscle mystère</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>Ré&amp;véler</translation>
    </message>
    <message>
        <source>The mystery muscle and the fit</source>
        <translation>Le muscle mystère et l’ajustement</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révéler</translation>
    </message>
    <message>
        <source>Fit of the measured data</source>
        <translation>Ajustement des données mesurées</translation>
    </message>
    <message>
        <source>Muscle: the mystery muscle of seed %1, Hill&apos;s full equation, revealed below</source>
        <translation>Muscle : le muscle mystère de la graine %1, équation complète de Hill, révélé ci-dessous</translation>
    </message>
    <message>
        <source>Muscle: a mystery muscle drawn from seed %1; its parameters stay hidden until Reveal</source>
        <translation>Muscle : un muscle mystère tiré de la graine %1 ; ses paramètres restent cachés jusqu’à « Révéler »</translation>
    </message>
    <message>
        <source>Chart copied</source>
        <translation>Tracé copié</translation>
    </message>
    <message>
        <source>Chart saved as %1</source>
        <translation>Tracé enregistré sous %1</translation>
    </message>
    <message>
        <source>The next contraction draws the mystery muscle of seed %1 and begins a new recording.</source>
        <translation>La contraction suivante tire le muscle mystère de la graine %1 et commence un nouvel enregistrement.</translation>
    </message>
    <message>
        <source>Experiments</source>
        <translation>Expériences</translation>
    </message>
    <message>
        <source>&amp;Isotonic</source>
        <translation>&amp;Isotonique</translation>
    </message>
    <message>
        <source>Starting length</source>
        <translation>Longueur initiale</translation>
    </message>
    <message>
        <source>Relaxation time constant</source>
        <translation>Constante de relaxation</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>L&amp;ength–tension</source>
        <translation>L&amp;ongueur–tension</translation>
    </message>
    <message>
        <source>Sarcomere lengths (µm):</source>
        <translation>Longueurs de sarcomère (µm)&#xa0;:</translation>
    </message>
    <message>
        <source>Sarcomere lengths</source>
        <translation>Longueurs de sarcomère</translation>
    </message>
    <message>
        <source>e.g. 1.6; 1.9; 2.1; 2.5; 2.9; 3.3; 3.6</source>
        <translation>p. ex. 1,6; 1,9; 2,1; 2,5; 2,9; 3,3; 3,6</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;xécuter</translation>
    </message>
    <message>
        <source>Run the length–tension series</source>
        <translation>Exécuter la série longueur–tension</translation>
    </message>
    <message>
        <source>Force against time and against sarcomere length</source>
        <translation>Force en fonction du temps et de la longueur de sarcomère</translation>
    </message>
    <message>
        <source>Isometric forces measured</source>
        <translation>Forces isométriques mesurées</translation>
    </message>
    <message>
        <source>T&amp;witch and tetanus</source>
        <translation>S&amp;ecousse et tétanos</translation>
    </message>
    <message>
        <source>Frequencies (Hz):</source>
        <translation>Fréquences (Hz)&#xa0;:</translation>
    </message>
    <message>
        <source>Stimulus frequencies</source>
        <translation>Fréquences de stimulation</translation>
    </message>
    <message>
        <source>e.g. 1; 5; 10; 20; 50; 100</source>
        <translation>p. ex. 1; 5; 10; 20; 50; 100</translation>
    </message>
    <message>
        <source>Run the frequency series</source>
        <translation>Exécuter la série de fréquences</translation>
    </message>
    <message>
        <source>Force against time and peak force against frequency</source>
        <translation>Force en fonction du temps et force de pic en fonction de la fréquence</translation>
    </message>
    <message>
        <source>Peak forces measured</source>
        <translation>Forces de pic mesurées</translation>
    </message>
    <message>
        <source>The starting length</source>
        <translation>La longueur initiale</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Le délai</translation>
    </message>
    <message>
        <source>The frequency</source>
        <translation>La fréquence</translation>
    </message>
    <message>
        <source>The relaxation time constant</source>
        <translation>La constante de relaxation</translation>
    </message>
    <message>
        <source>A sarcomere length must lie between 1.27 and 3.65 µm</source>
        <translation>Une longueur de sarcomère doit être comprise entre 1,27 et 3,65 µm</translation>
    </message>
    <message>
        <source>A frequency must lie above 0 and at most 1000 Hz</source>
        <translation>Une fréquence doit être supérieure à 0 et au plus 1000 Hz</translation>
    </message>
    <message>
        <source>Velocities measured before the muscle was fully active: %1. They lie below its own. Add them too?</source>
        <translation>Vitesses mesurées avant l’activation complète du muscle&#xa0;: %1. Elles sont inférieures aux siennes. Les ajouter aussi&#xa0;?</translation>
    </message>
    <message>
        <source>Rows in the measured data: %1. Add the new measurements after them, or put them in their place?</source>
        <translation>Lignes dans les données mesurées&#xa0;: %1. Ajouter les nouvelles mesures après elles, ou les mettre à leur place&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Muscle: the mystery muscle of this assignment (seed %1): find its Fmax, Vmax and K</source>
        <translation>Muscle&#xa0;: le muscle mystère de ce devoir (graine %1)&#xa0;: trouvez ses Fmax, Vmax et K</translation>
    </message>
</context>
<context>
    <name>TfGrades</name>
    <message>
        <source>Grades</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Key…</source>
        <translation>&amp;Clé…</translation>
    </message>
    <message>
        <source>No key chosen</source>
        <translation>Aucune clé choisie</translation>
    </message>
    <message>
        <source>&amp;Files…</source>
        <translation>&amp;Fichiers…</translation>
    </message>
    <message>
        <source>No files chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Tolerance in percent</source>
        <translation>Tolérance en pourcentage</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolérance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Grade</source>
        <translation>&amp;Noter</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Étudiant</translation>
    </message>
    <message>
        <source>Fmax answer</source>
        <translation>Fmax réponse</translation>
    </message>
    <message>
        <source>Fmax true</source>
        <translation>Fmax vrai</translation>
    </message>
    <message>
        <source>Vmax answer</source>
        <translation>Vmax réponse</translation>
    </message>
    <message>
        <source>Vmax true</source>
        <translation>Vmax vrai</translation>
    </message>
    <message>
        <source>K answer</source>
        <translation>K réponse</translation>
    </message>
    <message>
        <source>K true</source>
        <translation>K vrai</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Files not graded</source>
        <translation>Fichiers non notés</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Choose the key</source>
        <translation>Choisir la clé</translation>
    </message>
    <message>
        <source>Choose the students&apos; files</source>
        <translation>Choisir les fichiers des étudiants</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Export the grades</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>CSV tables (*.csv);;All files (*)</source>
        <translation>Tableaux CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Students&apos; files</source>
        <translation>Fichiers des étudiants</translation>
    </message>
    <message>
        <source>Tensigraph sessions (*.tensigraph);;All files (*)</source>
        <translation>Sessions Tensigraph (*.tensigraph);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading…</source>
        <translation>Notation en cours…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>Grades saved as %1</source>
        <translation>Résultats enregistrés sous %1</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfMakeAssignments</name>
    <message>
        <source>Make assignments</source>
        <translation>Créer des devoirs</translation>
    </message>
    <message>
        <source>Each student of the roster gets a session named from the id, with a mystery muscle of their own drawn from the secret and the id. key.csv in the same folder holds every muscle: keep it and the secret to yourself.</source>
        <translation>Chaque étudiant de la liste reçoit une session nommée d’après son identifiant, avec son propre muscle mystère, tiré du secret et de l’identifiant. key.csv, dans le même dossier, contient tous les muscles&#xa0;: gardez-le pour vous, avec le secret.</translation>
    </message>
    <message>
        <source>Roster file</source>
        <translation>Fichier de la liste</translation>
    </message>
    <message>
        <source>CSV with the columns id and name</source>
        <translation>CSV avec les colonnes id et name</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Choose the roster file</source>
        <translation>Choisir le fichier de la liste</translation>
    </message>
    <message>
        <source>&amp;Roster:</source>
        <translation>&amp;Liste&#xa0;:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Secret:</source>
        <translation>&amp;Secret&#xa0;:</translation>
    </message>
    <message>
        <source>Folder for the assignments</source>
        <translation>Dossier des devoirs</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Give every student this session&apos;s &amp;notes and experiment settings</source>
        <translation>Donner à chaque étudiant les &amp;notes et les réglages d’expérience de cette session</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Show the secret</source>
        <translation>Afficher le secret</translation>
    </message>
    <message>
        <source>Give every student this session&apos;s notes and experiment settings</source>
        <translation>Donner à chaque étudiant les notes et les réglages d’expérience de cette session</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.txt);;All files (*)</source>
        <translation>Tableaux CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the roster: a CSV file with a column id</source>
        <translation>Choisissez la liste&#xa0;: un fichier CSV avec une colonne id</translation>
    </message>
    <message>
        <source>Choose the folder for the students&apos; files and the key</source>
        <translation>Choisissez le dossier des fichiers des étudiants et de la clé</translation>
    </message>
    <message>
        <source>Type the secret: a phrase only you know</source>
        <translation>Tapez le secret&#xa0;: une phrase que vous seul connaissez</translation>
    </message>
    <message>
        <source>Making assignments…</source>
        <translation>Création des devoirs…</translation>
    </message>
    <message>
        <source>The roster is in the folder under a name that would be written: choose another folder</source>
        <translation>La liste est dans le dossier sous un nom qui serait écrit&#xa0;: choisissez un autre dossier</translation>
    </message>
    <message numerus="yes">
        <source>%n assignment(s) and key.csv are in %1.</source>
        <translation>
            <numerusform>%n devoir et key.csv sont dans %1.</numerusform>
            <numerusform>%n devoirs et key.csv sont dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfMeasured</name>
    <message>
        <source>Measured data</source>
        <translation>Données mesurées</translation>
    </message>
    <message>
        <source>Loads and velocities</source>
        <translation>Charges et vitesses</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>&amp;Ajouter une ligne</translation>
    </message>
    <message>
        <source>&amp;Delete rows</source>
        <translation>&amp;Supprimer les lignes</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Fix F&amp;max at</source>
        <translation>Fixer F&amp;max à</translation>
    </message>
    <message>
        <source>Fixed Fmax</source>
        <translation>Fmax fixée</translation>
    </message>
    <message>
        <source>&amp;Fit Hill&apos;s equation</source>
        <translation>Ajus&amp;ter l’équation de Hill</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erreur type</translation>
    </message>
    <message>
        <source>Residual SD</source>
        <translation>ÉT résiduel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>&amp;Use in the model</source>
        <translation>&amp;Utiliser dans le modèle</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save measured data</source>
        <translation>Enregistrer les données mesurées</translation>
    </message>
    <message>
        <source>Import measured data</source>
        <translation>Importer des données mesurées</translation>
    </message>
    <message>
        <source>Importing measured data…</source>
        <translation>Importation des données mesurées…</translation>
    </message>
    <message>
        <source>The table holds no loads and velocities to save.</source>
        <translation>Le tableau ne contient aucune charge ni vitesse à enregistrer.</translation>
    </message>
    <message>
        <source>Fitting Hill&apos;s equation…</source>
        <translation>Ajustement de l’équation de Hill…</translation>
    </message>
    <message>
        <source>Standard error of %1</source>
        <translation>Erreur type de %1</translation>
    </message>
    <message>
        <source>&amp;Relative errors (weights 1/V²)</source>
        <translation>Erreurs &amp;relatives (poids 1/V²)</translation>
    </message>
    <message>
        <source>Relative errors</source>
        <translation>Erreurs relatives</translation>
    </message>
    <message>
        <source>Weigh each velocity by 1/V², for errors that grow with the velocity (a fixed percentage of it). Leave it off when every velocity is measured with about the same error in cm/s.</source>
        <translation>Pondère chaque vitesse par 1/V², pour des erreurs qui croissent avec la vitesse (un pourcentage fixe de celle-ci). Laissez décoché quand chaque vitesse est mesurée avec à peu près la même erreur en cm/s.</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>Intervalle à 95&#xa0;%</translation>
    </message>
    <message>
        <source>95 % interval of %1</source>
        <translation>Intervalle à 95&#xa0;% de %1</translation>
    </message>
    <message>
        <source>R² = 1 − Σ(V − fitted V)² / Σ(V − mean V)², the share of the velocities&apos; spread that the curve accounts for. Almost any falling curve comes close to 1: the residual SD, the intervals and the residual plot say more.</source>
        <translation>R² = 1 − Σ(V − V ajustée)² / Σ(V − V moyenne)², la part de la dispersion des vitesses que la courbe explique. Presque toute courbe descendante approche 1&#xa0;: l’ÉT résiduel, les intervalles et le graphique des résidus en disent plus.</translation>
    </message>
    <message>
        <source>Correlations of a, b and c</source>
        <translation>Corrélations de a, b et c</translation>
    </message>
    <message>
        <source>Warnings of the fit</source>
        <translation>Avertissements de l’ajustement</translation>
    </message>
    <message>
        <source>Residuals: measured − fitted velocity [%1] against the load [%2]</source>
        <translation>Résidus&#xa0;: vitesse mesurée − ajustée [%1] en fonction de la charge [%2]</translation>
    </message>
    <message>
        <source>Residual plot</source>
        <translation>Graphique des résidus</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixée</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>relative</source>
        <translation>relatif</translation>
    </message>
    <message>
        <source>Correlation: a and b %1, a and c %2, b and c %3</source>
        <translation>Corrélation&#xa0;: a et b %1, a et c %2, b et c %3</translation>
    </message>
    <message>
        <source>How closely the errors of a, b and c go together: near ±1 they trade off against one another, and their standard errors say little about how well Fmax, Vmax and K are known; those have standard errors of their own.</source>
        <translation>À quel point les erreurs de a, b et c vont ensemble&#xa0;: près de ±1, elles se compensent, et leurs erreurs types disent peu de la précision avec laquelle Fmax, Vmax et K sont connues&#xa0;; celles-ci ont leurs propres erreurs types.</translation>
    </message>
    <message>
        <source>&amp;Measured data…</source>
        <translation>Données &amp;mesurées…</translation>
    </message>
    <message>
        <source>Results of the fit</source>
        <translation>Résultats de l’ajustement</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>Ta&amp;bleau</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>&amp;Imprimer le tableau…</translation>
    </message>
    <message>
        <source>Print the table with its fit, on as many pages as it needs</source>
        <translation>Imprimer le tableau avec son ajustement, sur autant de pages qu’il en faut</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>&amp;Exporter en PDF…</translation>
    </message>
    <message>
        <source>Write the printed pages of the table and its fit to a PDF file</source>
        <translation>Écrire les pages imprimées du tableau et de son ajustement dans un fichier PDF</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Fit — %1: %2; relative errors (weights 1/V²)</source>
        <translation>Ajustement — %1 : %2 ; erreurs relatives (poids 1/V²)</translation>
    </message>
    <message>
        <source>Fit — %1: %2; equal weights</source>
        <translation>Ajustement — %1 : %2 ; poids égaux</translation>
    </message>
    <message>
        <source>Unable to print the table</source>
        <translation>Impossible d’imprimer le tableau</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Exporter le tableau en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tableau exporté vers %1</translation>
    </message>
</context>
<context>
    <name>TfMuscles</name>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Hill&apos;s muscle model.</source>
        <translation>Modèle musculaire de Hill.</translation>
    </message>
    <message>
        <source> Full equation</source>
        <translation> Forme complète</translation>
    </message>
    <message>
        <source> Normalized</source>
        <translation> Normalisée</translation>
    </message>
    <message>
        <source>Model equation</source>
        <translation>Équation du modèle</translation>
    </message>
    <message>
        <source>Parameter a</source>
        <translation>Paramètre a</translation>
    </message>
    <message>
        <source>Parameter b</source>
        <translation>Paramètre b</translation>
    </message>
    <message>
        <source>Parameter c</source>
        <translation>Paramètre c</translation>
    </message>
    <message>
        <source>Constant K</source>
        <translation>Constante K</translation>
    </message>
    <message>
        <source>Maximum load Fmax</source>
        <translation>Charge maximale Fmax</translation>
    </message>
    <message>
        <source>Maximum velocity Vmax</source>
        <translation>Vitesse maximale Vmax</translation>
    </message>
    <message>
        <source>Maximum power Pmax</source>
        <translation>Puissance maximale Pmax</translation>
    </message>
    <message>
        <source>Attachment rate fApp</source>
        <translation>Taux d’attachement fApp</translation>
    </message>
    <message>
        <source>S2 → S3 transition rate c23</source>
        <translation>Transition S2 → S3 c23</translation>
    </message>
    <message>
        <source>Detachment rate costant k</source>
        <translation>Taux de détachement k</translation>
    </message>
    <message>
        <source> 2-state model</source>
        <translation> 2 états</translation>
    </message>
    <message>
        <source> 3-state model</source>
        <translation> 3 états</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cross-bridge kinetics model.</source>
        <translation>Modèle cinétique des ponts transversaux.</translation>
    </message>
    <message>
        <source>%1 → %2 transition rate %3</source>
        <extracomment>%1 and %2 are the states &quot;S₁&quot; and &quot;S₂&quot;, %3 the rate&apos;s name &quot;c₁₂&quot;</extracomment>
        <translation>Transition %1 → %2 %3</translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation>Paramètres non valides</translation>
    </message>
    <message>
        <source>About &quot;Tensigraph&quot;</source>
        <translation>À propos de «&#xa0;Tensigraph&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>&amp;Hill&apos;s muscle model</source>
        <translation>Modèle musculaire de &amp;Hill</translation>
    </message>
    <message>
        <source>&amp;Cross-bridge kinetics model</source>
        <translation>Modèle &amp;cinétique des ponts transversaux</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Curve to be drawn</source>
        <translation>&amp;Courbe à tracer</translation>
    </message>
    <message>
        <source>&amp;Shortening velocity</source>
        <translation>&amp;Vitesse de raccourcissement</translation>
    </message>
    <message>
        <source>&amp;Output power</source>
        <translation>&amp;Puissance développée</translation>
    </message>
    <message>
        <source>&amp;Velocity and power</source>
        <translation>Vitesse &amp;et puissance</translation>
    </message>
    <message>
        <source>&amp;Multiple curves graph</source>
        <translation>Graphique à &amp;plusieurs courbes</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Physiology help</source>
        <translation>Aide sur la &amp;physiologie</translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation>Aide sur le p&amp;rogramme</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Physiology help – Tensigraph</source>
        <translation>Aide sur la physiologie – Tensigraph</translation>
    </message>
    <message>
        <source>Application help – Tensigraph</source>
        <translation>Aide sur le programme – Tensigraph</translation>
    </message>
    <message>
        <source>Huxley&apos;s &amp;sliding filament model</source>
        <translation>Modèle des &amp;filaments glissants de Huxley</translation>
    </message>
    <message>
        <source>Attachment rate f₁</source>
        <translation>Taux d’attachement f₁</translation>
    </message>
    <message>
        <source>Detachment rate g₁</source>
        <translation>Taux de détachement g₁</translation>
    </message>
    <message>
        <source>Detachment rate g₂</source>
        <translation>Taux de détachement g₂</translation>
    </message>
    <message>
        <source>Attachment range h</source>
        <translation>Portée d’attachement h</translation>
    </message>
    <message>
        <source>Vmax at %1 µm sarcomeres</source>
        <extracomment>%1 is the sarcomere length in micrometres, e.g. 2.1</extracomment>
        <translation>Vmax, sarcomères de %1 µm</translation>
    </message>
    <message>
        <source>The rate at which a bridge attaches at x = h; it rises from 0 at x = 0</source>
        <translation>Le taux auquel un pont s’attache en x = h&#xa0;; il croît depuis 0 en x = 0</translation>
    </message>
    <message>
        <source>The rate at which a bridge pulling forwards (x ≥ 0) detaches at x = h</source>
        <translation>Le taux auquel un pont qui tire vers l’avant (x ≥ 0) se détache en x = h</translation>
    </message>
    <message>
        <source>The rate at which a bridge carried past x = 0, resisting the sliding, detaches</source>
        <translation>Le taux auquel se détache un pont entraîné au-delà de x = 0, qui freine le glissement</translation>
    </message>
    <message>
        <source>The largest distance x from its site at which a bridge attaches</source>
        <translation>La plus grande distance x à son site à laquelle un pont s’attache</translation>
    </message>
    <message>
        <source>The unloaded velocity in muscle lengths per second, for sarcomeres of %1 µm in series</source>
        <translation>La vitesse sans charge en longueurs de muscle par seconde, pour des sarcomères de %1 µm en série</translation>
    </message>
    <message>
        <source>The sliding velocity of one half-sarcomere</source>
        <translation>La vitesse de glissement d’un demi-sarcomère</translation>
    </message>
    <message>
        <source>Huxley&apos;s sliding filament model.</source>
        <translation>Modèle des filaments glissants de Huxley.</translation>
    </message>
</context>
<context>
    <name>TfNotes</name>
    <message>
        <source>Session notes</source>
        <translation>Notes de la session</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>&amp;Fmax:</source>
        <translation>&amp;Fmax&#xa0;:</translation>
    </message>
    <message>
        <source>Answer: Fmax</source>
        <translation>Réponse&#xa0;: Fmax</translation>
    </message>
    <message>
        <source>&amp;Vmax:</source>
        <translation>&amp;Vmax&#xa0;:</translation>
    </message>
    <message>
        <source>Answer: Vmax</source>
        <translation>Réponse&#xa0;: Vmax</translation>
    </message>
    <message>
        <source>&amp;K:</source>
        <translation>&amp;K&#xa0;:</translation>
    </message>
    <message>
        <source>Answer: K</source>
        <translation>Réponse&#xa0;: K</translation>
    </message>
    <message>
        <source>&amp;Record answer</source>
        <translation>&amp;Enregistrer la réponse</translation>
    </message>
    <message>
        <source>&amp;Use fit as answer</source>
        <translation>&amp;Prendre l’ajustement comme réponse</translation>
    </message>
    <message>
        <source>Records the Fmax, Vmax and K of the last fit of the measured data</source>
        <translation>Enregistre les Fmax, Vmax et K du dernier ajustement des données mesurées</translation>
    </message>
    <message>
        <source>Record answer</source>
        <translation>Enregistrer la réponse</translation>
    </message>
    <message>
        <source>Use fit as answer</source>
        <translation>Prendre l’ajustement comme réponse</translation>
    </message>
    <message>
        <source>The recorded answer</source>
        <translation>La réponse enregistrée</translation>
    </message>
    <message>
        <source>The notes hold at most %1 characters</source>
        <translation>Les notes contiennent au plus %1 caractères</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Étudiant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recorded: Fmax %1 %2, Vmax %3 %4, K %5. Save the session to keep it.</source>
        <translation>Enregistrée&#xa0;: Fmax %1 %2, Vmax %3 %4, K %5. Enregistrez la session pour la conserver.</translation>
    </message>
    <message>
        <source>No answer recorded yet.</source>
        <translation>Aucune réponse enregistrée pour l’instant.</translation>
    </message>
</context>
<context>
    <name>TfPresentation</name>
    <message>
        <source>Tensigraph presentation</source>
        <translation>Présentation Tensigraph</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Title…</source>
        <translation>&amp;Titre…</translation>
    </message>
    <message>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Enregistrer l’image sous…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title above the graph:</source>
        <translation>Titre au-dessus du graphique&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Présentation</translation>
    </message>
</context>
<context>
    <name>TfValues</name>
    <message>
        <source>Values of the curves</source>
        <translation>Valeurs des courbes</translation>
    </message>
    <message>
        <source>&amp;Copy as text</source>
        <translation>&amp;Copier en texte</translation>
    </message>
    <message>
        <source>Copy the table, or the cells selected in it, as text with tabs between the columns</source>
        <translation>Copier le tableau, ou les cellules qui y sont sélectionnées, en texte avec des tabulations entre les colonnes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Values copied</source>
        <translation>Valeurs copiées</translation>
    </message>
</context>
</TS>
