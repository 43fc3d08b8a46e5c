<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Message</name>
    <message>
        <source>The page &quot;%1&quot; includes itself; that inclusion is skipped.</source>
        <translation>Stránka „%1“ vkládá sama sebe; toto vložení se vynechává.</translation>
    </message>
    <message>
        <source>The definition file would grow past %1 lines or %2 bytes through page inclusion; the inclusions past them are skipped.</source>
        <translation>Vkládáním stránek by definiční soubor přesáhl %1 řádků nebo %2 bajtů; vložení nad tuto mez se vynechávají.</translation>
    </message>
    <message>
        <source>The lesson has no line %1.</source>
        <translation>Lekce nemá řádek %1.</translation>
    </message>
    <message>
        <source>An empty file name was given.</source>
        <translation>Bylo zadáno prázdné jméno souboru.</translation>
    </message>
    <message>
        <source>The file name %1 leads outside the lesson folder.</source>
        <translation>Jméno souboru %1 vede mimo složku lekce.</translation>
    </message>
    <message>
        <source>The file name %1 names no file.</source>
        <translation>Jméno souboru %1 neoznačuje žádný soubor.</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2.</source>
        <translation>Soubor %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1: it is a folder.</source>
        <translation>Soubor %1 nelze otevřít: je to složka.</translation>
    </message>
    <message>
        <source>Cannot open file %1: it is not a plain file.</source>
        <translation>Soubor %1 nelze otevřít: není to obyčejný soubor.</translation>
    </message>
    <message>
        <source>Cannot read file %1: it is larger than %2 bytes.</source>
        <translation>Soubor %1 nelze přečíst: je větší než %2 bajtů.</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Soubor %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Do souboru %1 nelze zapisovat: %2.</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nic se nezapsalo</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is longer than %2 bytes.</source>
        <translation>Soubor „%1“ je delší než %2 bajtů.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: it needs %2 decoded beside the %3 of the page&apos;s other pictures, more than one page may decode (%4).</source>
        <translation>Obrázek „%1“ nelze načíst: po dekódování potřebuje %2 vedle %3 ostatních obrázků stránky, víc, než smí jedna stránka dekódovat (%4).</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: it needs %2 decoded, more than one page may decode (%3).</source>
        <translation>Obrázek „%1“ nelze načíst: po dekódování potřebuje %2, víc, než smí jedna stránka dekódovat (%3).</translation>
    </message>
    <message>
        <source>Cannot read the movie &quot;%1&quot;: %2.</source>
        <translation>Film „%1“ nelze načíst: %2.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 × %2 pixelů</translation>
    </message>
    <message>
        <source>there is not enough memory to decompress %1</source>
        <translation>na rozbalení (%1) není dost paměti</translation>
    </message>
    <message>
        <source>%1 are damaged</source>
        <translation>%1 jsou poškozena</translation>
    </message>
    <message>
        <source>%1 are cut short</source>
        <translation>%1 jsou useknutá</translation>
    </message>
    <message>
        <source>its compression settings are damaged</source>
        <translation>jeho nastavení komprese je poškozené</translation>
    </message>
    <message>
        <source>its compression settings are not supported</source>
        <translation>jeho nastavení komprese není podporované</translation>
    </message>
    <message>
        <source>there is not enough memory to decompress it</source>
        <translation>na jeho rozbalení není dost paměti</translation>
    </message>
    <message>
        <source>the movie&apos;s data are damaged</source>
        <translation>data filmu jsou poškozena</translation>
    </message>
    <message>
        <source>the movie&apos;s data are cut short</source>
        <translation>data filmu jsou useknutá</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>soubor je useknutý</translation>
    </message>
    <message>
        <source>it is not a Flash movie</source>
        <translation>není to film Flash</translation>
    </message>
    <message>
        <source>the file length it gives (%1 bytes) is too short for a movie</source>
        <translation>délka souboru, kterou udává (%1 bajtů), je na film příliš krátká</translation>
    </message>
    <message>
        <source>the file length it gives (%1 bytes) is more than the %2 MB a movie may have</source>
        <translation>délka souboru, kterou udává (%1 bajtů), je větší než %2 MB, které smí mít film</translation>
    </message>
    <message>
        <source>the movie&apos;s data</source>
        <translation>data filmu</translation>
    </message>
    <message>
        <source>the picture in it cannot be read: %1</source>
        <translation>obrázek v něm nelze načíst: %1</translation>
    </message>
    <message>
        <source>the picture&apos;s alpha data</source>
        <translation>data průhlednosti obrázku</translation>
    </message>
    <message>
        <source>a picture in it gives more data than its tag holds</source>
        <translation>obrázek v něm udává víc dat, než obsahuje jeho značka</translation>
    </message>
    <message>
        <source>the picture in it has a bitmap format (%1) that is not supported</source>
        <translation>obrázek v něm má nepodporovaný formát bitmapy (%1)</translation>
    </message>
    <message>
        <source>the picture in it has no pixels</source>
        <translation>obrázek v něm nemá žádné pixely</translation>
    </message>
    <message>
        <source>the picture in it, %1, is too large</source>
        <translation>obrázek v něm, %1, je příliš velký</translation>
    </message>
    <message>
        <source>the picture&apos;s data</source>
        <translation>data obrázku</translation>
    </message>
    <message>
        <source>there is not enough memory for the picture in it</source>
        <translation>na obrázek v něm není dost paměti</translation>
    </message>
    <message>
        <source>the picture in it uses colours its colour table does not have</source>
        <translation>obrázek v něm používá barvy, které jeho tabulka barev nemá</translation>
    </message>
    <message>
        <source>its stage has a negative size</source>
        <translation>jeho plocha má zápornou velikost</translation>
    </message>
    <message>
        <source>its stage, %1, is too large</source>
        <translation>jeho plocha, %1, je příliš velká</translation>
    </message>
    <message>
        <source>a tag in it runs past the end of the movie</source>
        <translation>značka v něm přesahuje konec filmu</translation>
    </message>
    <message>
        <source>a picture in it is cut short</source>
        <translation>obrázek v něm je useknutý</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2.</source>
        <translation>Obrázek „%1“ nelze načíst: %2.</translation>
    </message>
    <message>
        <source>the data are damaged</source>
        <translation>data jsou poškozena</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>obrázek nemá žádné pixely</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large</source>
        <translation>%1 × %2 pixelů je příliš mnoho</translation>
    </message>
    <message>
        <source>a run-length picture cannot be stored top-down</source>
        <translation>obrázek komprimovaný RLE nemůže být uložen shora dolů</translation>
    </message>
    <message>
        <source>the run-length data draw outside the picture</source>
        <translation>data RLE kreslí mimo obrázek</translation>
    </message>
    <message>
        <source>colour channels wider than 8 bits are not supported</source>
        <translation>barevné kanály širší než 8 bitů nejsou podporované</translation>
    </message>
    <message>
        <source>the picture uses colours its palette does not have</source>
        <translation>obrázek používá barvy, které jeho paleta nemá</translation>
    </message>
    <message>
        <source>it has more than %1 scans</source>
        <translation>má víc než %1 průchodů</translation>
    </message>
    <message>
        <source>it is not a readable GIF file</source>
        <translation>není to čitelný soubor GIF</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>není na něj dost paměti</translation>
    </message>
    <message>
        <source>it draws text through a plain-text block, which the player cannot show</source>
        <translation>kreslí text blokem prostého textu, který přehrávač nedokáže zobrazit</translation>
    </message>
    <message>
        <source>the animation is too large</source>
        <translation>animace je příliš velká</translation>
    </message>
    <message>
        <source>an image has no colour table</source>
        <translation>jeden snímek nemá tabulku barev</translation>
    </message>
    <message>
        <source>the animation needs too much memory</source>
        <translation>animace potřebuje příliš mnoho paměti</translation>
    </message>
    <message>
        <source>A picture of fewer than %1 bytes cannot be scrambled.</source>
        <translation>Obrázek kratší než %1 bajtů nelze zakódovat.</translation>
    </message>
    <message>
        <source>Byte %1 of the file (code %2) would become a line end when scrambled; the file cannot be line-scrambled.</source>
        <translation>Bajt %1 souboru (kód %2) by se zakódováním stal koncem řádku; soubor nelze zakódovat po řádcích.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer value.</source>
        <translation>„%1“ není platné celé číslo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: the desktop has no program to open it (is xdg-utils installed?).</source>
        <translation>Soubor „%1“ nelze otevřít: systém nemá program, který by ho otevřel (je nainstalován balík xdg-utils?).</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; could not be opened: the desktop has no program to open it (is xdg-utils installed?).</source>
        <translation>Adresu „%1“ nelze otevřít: systém nemá program, který by ji otevřel (je nainstalován balík xdg-utils?).</translation>
    </message>
    <message>
        <source>The picture of line %1 needs %2, more than one picture may hold (%3).</source>
        <translation>Obrázek řádku %1 potřebuje %2, víc, než smí zabírat jeden obrázek (%3).</translation>
    </message>
    <message>
        <source>The picture of line %1 needs %2 beside the page&apos;s other pictures, more than a page may hold (%3).</source>
        <translation>Obrázek řádku %1 potřebuje vedle ostatních obrázků stránky %2, víc, než smí zabírat jedna stránka (%3).</translation>
    </message>
    <message>
        <source>The exercise table has no field %1 in record %2.</source>
        <translation>Tabulka cvičení nemá v záznamu %2 pole %1.</translation>
    </message>
    <message>
        <source>The lesson cannot start: the folder %1 does not exist.</source>
        <translation>Lekci nelze spustit: složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>The lesson cannot start: %1 is a file, not a lesson folder.</source>
        <translation>Lekci nelze spustit: %1 je soubor, ne složka lekce.</translation>
    </message>
    <message>
        <source>The lesson cannot start: the folder %1 has no definition file %2.</source>
        <translation>Lekci nelze spustit: složka %1 nemá definiční soubor %2.</translation>
    </message>
    <message>
        <source>The lesson in the folder %1 cannot start: %2</source>
        <translation>Lekci ve složce %1 nelze spustit: %2</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>není textový soubor</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>je prázdný</translation>
    </message>
    <message>
        <source>has no page (no line holds &quot;&lt;page&quot;)</source>
        <translation>nemá žádnou stránku (žádný řádek neobsahuje „&lt;page“)</translation>
    </message>
    <message>
        <source>The lesson cannot start: the definition file %1 in the folder %2 %3.</source>
        <translation>Lekci nelze spustit: definiční soubor %1 ve složce %2 %3.</translation>
    </message>
    <message>
        <source>The lesson has no page &quot;%1&quot;; it starts at page 1.</source>
        <translation>Lekce nemá stránku „%1“; začíná stránkou 1.</translation>
    </message>
    <message>
        <source>The picture list &quot;%1&quot; names no photo other than &quot;ne&quot;: the game on this page has no photo.</source>
        <translation>Seznam obrázků „%1“ neuvádí jinou fotografii než „ne“: hra na této stránce nemá fotografii.</translation>
    </message>
    <message>
        <source>The picture list &quot;%1&quot; names no photo: the game on this page has no photo.</source>
        <translation>Seznam obrázků „%1“ neuvádí žádnou fotografii: hra na této stránce nemá fotografii.</translation>
    </message>
    <message>
        <source>The puzzle cannot start: its page has no &lt;puzzlevstup line for the input column.</source>
        <translation>Puzzle nelze spustit: jeho stránka nemá řádek &lt;puzzlevstup pro vstupní sloupec.</translation>
    </message>
    <message>
        <source>The puzzle %1x%2 has too many pieces: the cells and the rows together may be at most %3.</source>
        <translation>Puzzle %1×%2 má příliš mnoho dílků: buněk a řádků dohromady smí být nejvýš %3.</translation>
    </message>
    <message>
        <source>The uncover game %1x%2 has too many cells: it may have at most %3.</source>
        <translation>Odkrývačka %1×%2 má příliš mnoho políček: smí jich mít nejvýš %3.</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; lacks its argument %2.</source>
        <translation>Příkazu „%1“ chybí argument %2.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a web or mail address.</source>
        <translation>Adresa „%1“ není webová ani e-mailová adresa.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; hides its host behind &quot;@&quot;.</source>
        <translation>Adresa „%1“ skrývá svůj server za „@“.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a program and is not started.</source>
        <translation>Soubor „%1“ je program a nespouští se.</translation>
    </message>
    <message>
        <source>Choose the lesson folder</source>
        <translation>Vyberte složku lekce</translation>
    </message>
    <message>
        <source>it is not a readable %1 file</source>
        <translation>není to čitelný soubor %1</translation>
    </message>
    <message>
        <source>Not enough memory to finish the operation.</source>
        <translation>Na dokončení operace není dost paměti.</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Neočekávaná chyba: %1</translation>
    </message>
    <message>
        <source>The coordinate file &quot;%1&quot; has more than %2 points or a point with more than %3 partners; only the first ones are used.</source>
        <translation>Soubor souřadnic „%1“ má víc než %2 bodů nebo bod s víc než %3 partnery; použijí se jen ty první.</translation>
    </message>
    <message>
        <source>The question file &quot;%1&quot; is empty: it has no header line and no questions.</source>
        <translation>Soubor otázek „%1“ je prázdný: nemá řádek záhlaví ani otázky.</translation>
    </message>
    <message>
        <source>The question file &quot;%1&quot; holds more than %2 questions; the first %2 are used.</source>
        <translation>Soubor otázek „%1“ obsahuje víc než %2 otázek; použije se prvních %2.</translation>
    </message>
    <message>
        <source>The question file &quot;%1&quot; ends before a line &quot;o:konec&quot;; the questions read whole are used (%2).</source>
        <translation>Soubor otázek „%1“ končí před řádkem „o:konec“; použijí se celé přečtené otázky (%2).</translation>
    </message>
    <message>
        <source>The tree file &quot;%1&quot; holds more than %2 trees; the first %2 are used.</source>
        <translation>Soubor stromů „%1“ obsahuje víc než %2 stromů; použije se prvních %2.</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo adresář neexistuje</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operace není povolena</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je adresářem</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Není adresářem</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Jméno souboru je příliš dlouhé</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Na zařízení není volné místo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disková kvóta byla překročena</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Souborový systém je pouze pro čtení</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Soubor již existuje</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Zařízení nebo zdroj je používán</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Spustitelný soubor je používán</translation>
    </message>
    <message>
        <source>Cannot write file %1: it has %2 names (hard links), and the other ones may lie outside the lesson folder.</source>
        <translation>Do souboru %1 nelze zapisovat: má %2 jména (pevné odkazy) a ta další mohou ležet mimo složku lekce.</translation>
    </message>
    <message>
        <source>The arrangement search stops: it has written %1 lines (%2 bytes) to &quot;%3&quot;, as many as one search may.</source>
        <translation>Hledání rozmístění končí: zapsalo do souboru &quot;%3&quot; %1 řádků (%2 bajtů), víc jedno hledání zapsat nesmí.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB, more than a lesson may have copied.</source>
        <translation>Soubor &quot;%1&quot; je větší než %2 MB, tolik lekce kopírovat nesmí.</translation>
    </message>
    <message>
        <source>A copy is still being made; the file can be saved once it is done.</source>
        <translation>Kopírování ještě probíhá; soubor lze uložit, až skončí.</translation>
    </message>
    <message>
        <source>The lesson asks to open &quot;%1&quot; and more while it may open %2 documents or addresses a second; they are not opened.</source>
        <translation>Lekce chce otevřít &quot;%1&quot; a další, ale za sekundu smí otevřít nejvýš %2 dokumenty nebo adresy; ty se neotevřou.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than %2 lines.</source>
        <translation>Soubor „%1“ má víc než %2 řádků.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file holds %2 bytes, more than a picture of %3 x %4 pixels may (%5 bytes).</source>
        <translation>Obrázek „%1“ nelze načíst: soubor má %2 bajtů, víc, než smí mít obrázek o %3 x %4 pixelech (%5 bajtů).</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: the file holds %2 bytes, more than a picture file may (%3 bytes).</source>
        <translation>Obrázek „%1“ nelze načíst: soubor má %2 bajtů, víc, než smí mít soubor obrázku (%3 bajtů).</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Takové zařízení nebo adresa neexistuje</translation>
    </message>
    <message>
        <source>it decompresses to more than the %1 MB a movie may have</source>
        <translation>po rozbalení má víc než %1 MB, které smí mít film</translation>
    </message>
    <message numerus="yes">
        <source>The scrambled picture &quot;%1&quot; is too short (%n bytes).</source>
        <comment>bytes</comment>
        <translation>
            <numerusform>Zakódovaný obrázek „%1“ je příliš krátký (%n bajt).</numerusform>
            <numerusform>Zakódovaný obrázek „%1“ je příliš krátký (%n bajty).</numerusform>
            <numerusform>Zakódovaný obrázek „%1“ je příliš krátký (%n bajtů).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The question file &quot;%1&quot; has no &quot;:&quot; in its header line; %n options per question are read.</source>
        <comment>options</comment>
        <translation>
            <numerusform>Soubor otázek „%1“ nemá v řádku záhlaví „:“; čte se %n možnost na otázku.</numerusform>
            <numerusform>Soubor otázek „%1“ nemá v řádku záhlaví „:“; čtou se %n možnosti na otázku.</numerusform>
            <numerusform>Soubor otázek „%1“ nemá v řádku záhlaví „:“; čte se %n možností na otázku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The question file &quot;%1&quot; asks for %n options per question; from 1 to %2 can be shown, so no question is read.</source>
        <comment>options</comment>
        <translation>
            <numerusform>Soubor otázek „%1“ žádá %n možnost na otázku; ukázat lze 1 až %2, a tak se nečte žádná otázka.</numerusform>
            <numerusform>Soubor otázek „%1“ žádá %n možnosti na otázku; ukázat lze 1 až %2, a tak se nečte žádná otázka.</numerusform>
            <numerusform>Soubor otázek „%1“ žádá %n možností na otázku; ukázat lze 1 až %2, a tak se nečte žádná otázka.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The tree file &quot;%1&quot; names %n trees; the quiz needs %2 at least and shows none.</source>
        <comment>trees</comment>
        <translation>
            <numerusform>Soubor stromů „%1“ uvádí %n strom; kvíz jich potřebuje aspoň %2 a neukáže žádný.</numerusform>
            <numerusform>Soubor stromů „%1“ uvádí %n stromy; kvíz jich potřebuje aspoň %2 a neukáže žádný.</numerusform>
            <numerusform>Soubor stromů „%1“ uvádí %n stromů; kvíz jich potřebuje aspoň %2 a neukáže žádný.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving a copy of &quot;%1&quot;...</source>
        <translation>Ukládá se kopie „%1“…</translation>
    </message>
    <message>
        <source>The lines of the pages showed %1 pages one after another without the pupil doing anything; the page &quot;%2&quot; is not shown again.</source>
        <translation>Řádky stránek ukázaly %1 stránek za sebou, aniž žák cokoli udělal; stránka „%2“ se znovu neukáže.</translation>
    </message>
    <message>
        <source>Usage: zelenoklas [--fullscreen] [--page N|NAME] [LESSON-FOLDER]
Plays the lesson in LESSON-FOLDER, the folder that holds media/defin1.htm.
Without it the lesson is the folder the program is in; when that holds no
lesson, the player asks for the folder and offers the one chosen last.

  --fullscreen  start on the whole screen, the page enlarged to fit it
  --page N|NAME start at page N, or at the page named NAME
  --help        this text
  --version     the program&apos;s version

Keys for the teacher:
  F11           the whole screen, or back to the window
  Escape        back from the whole screen to the window
  F5            read the lesson again and show the same page
  Ctrl+Q        quit
</source>
        <translation>Použití: zelenoklas [--fullscreen] [--page N|NÁZEV] [SLOŽKA-LEKCE]
Přehraje lekci ve SLOŽCE-LEKCE, ve složce, v níž je media/defin1.htm.
Bez ní je lekcí složka, v níž je program; když v ní lekce není, přehrávač
se na složku zeptá a nabídne tu, která byla vybrána naposledy.

  --fullscreen  začít na celé obrazovce, stránka zvětšená tak, aby se vešla
  --page N|NÁZEV začít na stránce N nebo na stránce s názvem NÁZEV
  --help        tento text
  --version     verze programu

Klávesy pro učitele:
  F11           celá obrazovka, nebo zpět do okna
  Escape        z celé obrazovky zpět do okna
  F5            znovu načíst lekci a ukázat stejnou stránku
  Ctrl+Q        konec
</translation>
    </message>
    <message>
        <source>--page takes a page number or name</source>
        <translation>--page chce číslo nebo název stránky</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nečekaný argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;zelenoklas --help&apos;.</source>
        <translation>Zkuste &apos;zelenoklas --help&apos;.</translation>
    </message>
    <message>
        <source>no display to show the lesson on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>není displej, na kterém by se lekce ukázala (není nastaveno DISPLAY ani WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>no display could be opened (%1); the lesson needs a desktop to be shown on.</source>
        <translation>nepodařilo se otevřít žádný displej (%1); lekce potřebuje plochu, na které se ukáže.</translation>
    </message>
</context>
</TS>
