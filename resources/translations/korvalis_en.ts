<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Работа мастера из командной строки.</source>
        <translation>The wizard&apos;s work from the command line.</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>Язык сообщений, справки и отчётов выбирают --lang ru|en в любом месте строки или KORVALIS_LANG; без них его выбирает локаль (LC_ALL, LC_MESSAGES, LANG): русский для русской локали и локали C, английский для любой другой.</source>
        <translation>--lang ru|en, anywhere on the line, or KORVALIS_LANG chooses the language of the messages, the help and the reports; without either, the locale&apos;s (LC_ALL, LC_MESSAGES, LANG) chooses: Russian for a Russian or the C locale, English for any other.</translation>
    </message>
</context>
<context>
    <name>CsvSample</name>
    <message>
        <source>Ошибка в файле CSV, строка </source>
        <translation>Error in the CSV file, line </translation>
    </message>
    <message>
        <source>: неверно расставлены кавычки</source>
        <translation>: the quotes do not match</translation>
    </message>
    <message>
        <source>Ошибка в файле CSV: нет строки заголовка</source>
        <translation>Error in the CSV file: there is no header line</translation>
    </message>
    <message>
        <source>, столбец </source>
        <translation>, column </translation>
    </message>
    <message>
        <source>: пустое имя поля</source>
        <translation>: an empty field name</translation>
    </message>
    <message>
        <source>: пустая ячейка</source>
        <translation>: an empty cell</translation>
    </message>
    <message>
        <source>» не является числом</source>
        <translation>&quot; is not a number</translation>
    </message>
    <message>
        <source>: ячеек </source>
        <translation>: cells: </translation>
    </message>
    <message>
        <source>, а полей в заголовке </source>
        <translation>, fields in the header: </translation>
    </message>
    <message>
        <source>: слишком много записей</source>
        <translation>: too many records</translation>
    </message>
    <message>
        <source>: «</source>
        <translation>: &quot;</translation>
    </message>
</context>
<context>
    <name>EpochStats</name>
    <message>
        <source>Эпоха: </source>
        <translation>Epoch: </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>файл больше </source>
        <translation>the file is larger than </translation>
    </message>
    <message>
        <source> МБ</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>папка не существует</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>на месте файла папка</source>
        <translation>there is a folder in place of the file</translation>
    </message>
    <message>
        <source>файл больше, чем позволяет система</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>ссылки на файл замкнуты в кольцо</source>
        <translation>the file&apos;s links form a loop</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>системная ошибка </source>
        <translation>system error </translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл </source>
        <translation>Cannot open the file </translation>
    </message>
    <message>
        <source>Не удаётся записать файл </source>
        <translation>Cannot write the file </translation>
    </message>
    <message>
        <source>больше </source>
        <translation>more than </translation>
    </message>
    <message>
        <source> строк</source>
        <translation> lines</translation>
    </message>
    <message>
        <source> разделов</source>
        <translation> sections</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл, а устройство, канал или сокет</source>
        <translation>this is not a regular file but a device, a pipe or a socket</translation>
    </message>
    <message>
        <source>файл недоступен</source>
        <translation>the file cannot be reached</translation>
    </message>
    <message>
        <source>перевод строки в имени или значении</source>
        <translation>a line break in a name or a value</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл </source>
        <translation>Cannot read the file </translation>
    </message>
</context>
<context>
    <name>KorvalisNet</name>
    <message>
        <source>Вход с именем </source>
        <translation>An input named </translation>
    </message>
    <message>
        <source> уже существует</source>
        <translation> already exists</translation>
    </message>
    <message>
        <source>Выход с именем </source>
        <translation>An output named </translation>
    </message>
    <message>
        <source> не существует</source>
        <translation> does not exist</translation>
    </message>
</context>
<context>
    <name>OpenSample</name>
    <message>
        <source>Неизвестный тип файла выборки: </source>
        <translation>Unknown kind of sample file: </translation>
    </message>
    <message>
        <source>. Открываются файлы .txt, .csv, .dbf и .db</source>
        <translation>. A sample can be a .txt, .csv, .dbf or .db file</translation>
    </message>
    <message>
        <source>В выборке </source>
        <translation>The sample </translation>
    </message>
    <message>
        <source> нет ни одной записи</source>
        <translation> has no records</translation>
    </message>
    <message>
        <source>Индексация данных</source>
        <translation>Indexing the data</translation>
    </message>
</context>
<context>
    <name>OptionChecks</name>
    <message>
        <source>не целое число: %1</source>
        <translation>not a whole number: %1</translation>
    </message>
    <message>
        <source>не целое положительное число: %1</source>
        <translation>not a positive whole number: %1</translation>
    </message>
    <message>
        <source>ожидается ИМЯ=ЗНАЧЕНИЕ: %1</source>
        <translation>NAME=VALUE expected: %1</translation>
    </message>
    <message>
        <source>%1: %2 вне диапазона %3..%4</source>
        <translation>%1: %2 is not in %3..%4</translation>
    </message>
    <message>
        <source>%1: имя файла проекта должно оканчиваться на .krv: %2</source>
        <translation>%1: a project file ends in .krv: %2</translation>
    </message>
    <message>
        <source>слишком большое число: %1</source>
        <translation>too large a number: %1</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>В проекте </source>
        <translation>The project </translation>
    </message>
    <message>
        <source> указан несуществующий этап </source>
        <translation> names a stage that does not exist: </translation>
    </message>
    <message>
        <source> (допустимы 0..6)</source>
        <translation> (0..6 are allowed)</translation>
    </message>
    <message>
        <source> выборкой назван другой проект: </source>
        <translation> names another project as its sample: </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source> вход:</source>
        <translation> input:</translation>
    </message>
    <message>
        <source>Конфигурация нейросистемы</source>
        <translation>Configuration of the neural system</translation>
    </message>
    <message>
        <source>Для обучения используется файл:</source>
        <translation>File used for training:</translation>
    </message>
    <message>
        <source>В качестве входных полей используются</source>
        <translation>Fields used as inputs</translation>
    </message>
    <message>
        <source>В качестве целевых полей используются</source>
        <translation>Fields used as targets</translation>
    </message>
    <message>
        <source>Конфигурация нейросети</source>
        <translation>Configuration of the network</translation>
    </message>
    <message>
        <source>   Параметр сигмоиды:</source>
        <translation>   Sigmoid parameter:</translation>
    </message>
    <message>
        <source>   Число входов:</source>
        <translation>   Number of inputs:</translation>
    </message>
    <message>
        <source>   Количество скрытых слоев:</source>
        <translation>   Number of hidden layers:</translation>
    </message>
    <message>
        <source>   Слой </source>
        <translation>   Layer </translation>
    </message>
    <message>
        <source> - число нейронов:</source>
        <translation> - number of neurons:</translation>
    </message>
    <message>
        <source>   Число выходов:</source>
        <translation>   Number of outputs:</translation>
    </message>
    <message>
        <source>Для обучения используется:</source>
        <translation>Used for training:</translation>
    </message>
    <message>
        <source>% записей</source>
        <translation>% of the records</translation>
    </message>
    <message>
        <source>Скорость обучения:</source>
        <translation>Learning rate:</translation>
    </message>
    <message>
        <source>Момент: </source>
        <translation>Momentum: </translation>
    </message>
    <message>
        <source>Критерии остановки обучения</source>
        <translation>Criteria for stopping the training</translation>
    </message>
    <message>
        <source>   прошло </source>
        <translation>   after </translation>
    </message>
    <message>
        <source> эпох</source>
        <translation> epochs</translation>
    </message>
    <message>
        <source>   максимальная ошибка при обучении&lt;</source>
        <translation>   maximum training error&lt;</translation>
    </message>
    <message>
        <source>   средняя ошибка при обучении&lt;</source>
        <translation>   mean training error&lt;</translation>
    </message>
    <message>
        <source>   Распознано не менее </source>
        <translation>   Recognised at least </translation>
    </message>
    <message>
        <source>% обучающей выборки</source>
        <translation>% of the training sample</translation>
    </message>
    <message>
        <source>   максимальная ошибка при тестировании&lt;</source>
        <translation>   maximum test error&lt;</translation>
    </message>
    <message>
        <source>   средняя ошибка при тестировании&lt;</source>
        <translation>   mean test error&lt;</translation>
    </message>
    <message>
        <source>% тестовой выборки</source>
        <translation>% of the test sample</translation>
    </message>
</context>
<context>
    <name>SampleSummary</name>
    <message>
        <source>записей: </source>
        <translation>records: </translation>
    </message>
    <message>
        <source>, пропущено строк: </source>
        <translation>, skipped lines: </translation>
    </message>
    <message>
        <source>Пропущены строки: </source>
        <translation>Skipped lines: </translation>
    </message>
</context>
<context>
    <name>TEntryConfigModel</name>
    <message>
        <source>В выборке нет ни одного поля</source>
        <translation>The sample has no fields</translation>
    </message>
    <message>
        <source>Поле : </source>
        <translation>Field : </translation>
    </message>
    <message>
        <source>Не определены входные поля</source>
        <translation>No input fields are chosen</translation>
    </message>
    <message>
        <source>Не определены целевые поля</source>
        <translation>No target fields are chosen</translation>
    </message>
</context>
<context>
    <name>TEntryConfigPage</name>
    <message>
        <source>Список доступных полей</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Список доступных полей обучающей выборки</source>
        <translation>The fields of the training sample</translation>
    </message>
    <message>
        <source> Использовать поле как </source>
        <translation> Use the field as </translation>
    </message>
    <message>
        <source>Назначение поля в выборке</source>
        <translation>The field&apos;s role in the sample</translation>
    </message>
    <message>
        <source>Входное</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Целевое</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Не использовать</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source> Нормализовывать поле как </source>
        <translation> Normalise the field as </translation>
    </message>
    <message>
        <source>Способ нормализации поля</source>
        <translation>How the field is normalised</translation>
    </message>
    <message>
        <source>(X-MIN)/(MAX-MIN)</source>
        <translation>(X-MIN)/(MAX-MIN)</translation>
    </message>
    <message>
        <source>1/(1+exp(-ax))</source>
        <translation>1/(1+exp(-ax))</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>без нормализации</source>
        <translation>not normalised</translation>
    </message>
    <message>
        <source> Параметры нормализации </source>
        <translation> Normalisation parameters </translation>
    </message>
    <message>
        <source>MIN = </source>
        <translation>MIN = </translation>
    </message>
    <message>
        <source>MAX = </source>
        <translation>MAX = </translation>
    </message>
    <message>
        <source>a = </source>
        <translation>a = </translation>
    </message>
    <message>
        <source>Параметр нормализации поля</source>
        <translation>The field&apos;s normalisation parameter</translation>
    </message>
</context>
<context>
    <name>TExportCommand</name>
    <message>
        <source>Записывает обученную сеть проекта в один заголовочный файл C99/C++, которому не нужна библиотека.</source>
        <translation>Writes the trained network of a project as one C99/C++ header with no runtime.</translation>
    </message>
    <message>
        <source>ПРОЕКТ</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>проект (.krv)</source>
        <translation>the project (.krv)</translation>
    </message>
    <message>
        <source>записываемый заголовочный файл (без него - стандартный вывод)</source>
        <translation>the header to write (standard output without it)</translation>
    </message>
    <message>
        <source>ФАЙЛ.h</source>
        <translation>FILE.h</translation>
    </message>
    <message>
        <source>приставка имён в заголовочном файле (без него - имя файла проекта)</source>
        <translation>the prefix of the header&apos;s names (the project&apos;s file name without it)</translation>
    </message>
    <message>
        <source>ИДЕНТИФИКАТОР</source>
        <translation>IDENT</translation>
    </message>
    <message>
        <source>не идентификатор C: %1</source>
        <translation>not a C identifier: %1</translation>
    </message>
</context>
<context>
    <name>THelpFormatter</name>
    <message>
        <source>Использование</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>ПАРАМЕТРЫ</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>КОМАНДА</source>
        <translation>SUBCOMMAND</translation>
    </message>
    <message>
        <source>Аргументы</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>ОБЯЗАТЕЛЬНО</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>ТЕКСТ</source>
        <translation>TEXT</translation>
    </message>
</context>
<context>
    <name>TInfoPage</name>
    <message>
        <source>Иныормация о конфигурации нейросистемы</source>
        <translation>The configuration of the neural system</translation>
    </message>
</context>
<context>
    <name>TInspectCommand</name>
    <message>
        <source>записей: %1</source>
        <translation>records: %1</translation>
    </message>
    <message>
        <source>пропущено строк: %1 (строки %2)</source>
        <translation>skipped lines: %1 (lines %2)</translation>
    </message>
    <message>
        <source>пропущено строк: %1 (строка %2)</source>
        <translation>skipped lines: %1 (line %2)</translation>
    </message>
    <message>
        <source>поле	мин	макс	среднее	ско</source>
        <translation>field	min	max	mean	sd</translation>
    </message>
    <message>
        <source>Открывает выборку (.txt, .csv, .dbf, .db), как это делает мастер, и показывает её записи и статистику полей.</source>
        <translation>Opens a sample (.txt, .csv, .dbf, .db) as the wizard does and shows its records and field statistics.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>выборка</source>
        <translation>the sample</translation>
    </message>
    <message>
        <source>один объект JSON вместо таблицы</source>
        <translation>one JSON object instead of a table</translation>
    </message>
</context>
<context>
    <name>TInterruptScope</name>
    <message>
        <source>Остановка после этой эпохи; чтобы остановить обучение без сохранения, нажмите Ctrl-C ещё раз.</source>
        <translation>Stopping after this epoch; press Ctrl-C again to stop without saving.</translation>
    </message>
    <message>
        <source>Остановлено; ничего не сохранено.</source>
        <translation>Stopped; nothing saved.</translation>
    </message>
</context>
<context>
    <name>TLearnConfigPage</name>
    <message>
        <source>Использовать для обучения нейросети</source>
        <translation>Use for training the network</translation>
    </message>
    <message>
        <source>Процент выборки, используемый при обучении</source>
        <translation>The share of the sample used for training</translation>
    </message>
    <message>
        <source>% выборки</source>
        <translation>% of the sample</translation>
    </message>
    <message>
        <source>Скорость обучения</source>
        <translation>Learning rate</translation>
    </message>
    <message>
        <source>Момент</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>Распознано если ошибка по примеру&lt;</source>
        <translation>Recognised if an example&apos;s error &lt;</translation>
    </message>
    <message>
        <source>Порог верного распознания примера</source>
        <translation>The error below which an example counts as recognised</translation>
    </message>
    <message>
        <source>Использовать тестовое множество как валидационное</source>
        <translation>Use the test set for validation</translation>
    </message>
    <message>
        <source>Остановка обучения при увеличении ошибки по тестовой выборке</source>
        <translation>Stop the training when the error on the test sample grows</translation>
    </message>
    <message>
        <source> Критерии остановки обучения</source>
        <translation> Criteria for stopping the training</translation>
    </message>
    <message>
        <source>Прошло </source>
        <translation>After </translation>
    </message>
    <message>
        <source>Максимальное число эпох, используемое при обучении</source>
        <translation>The most epochs the training runs</translation>
    </message>
    <message>
        <source>эпох</source>
        <translation>epochs</translation>
    </message>
    <message>
        <source>Макс. ошибка при обучении &lt;</source>
        <translation>Max. training error &lt;</translation>
    </message>
    <message>
        <source>Средняя ошибки при обучении &lt;</source>
        <translation>Mean training error &lt;</translation>
    </message>
    <message>
        <source>Распознано </source>
        <translation>Recognised </translation>
    </message>
    <message>
        <source>% обучающей выборки</source>
        <translation>% of the training sample</translation>
    </message>
    <message>
        <source>Макс. ошибка при тестировании &lt;</source>
        <translation>Max. test error &lt;</translation>
    </message>
    <message>
        <source>Средняя ошибки при тестировании &lt;</source>
        <translation>Mean test error &lt;</translation>
    </message>
    <message>
        <source>% тестовой выборки</source>
        <translation>% of the test sample</translation>
    </message>
</context>
<context>
    <name>TLearnModel</name>
    <message>
        <source>Остановка обучения
<byte value="xd"/>Исчерпан лимит эпох.</source>
        <translation>Training stopped
<byte value="xd"/>The limit of epochs is reached.</translation>
    </message>
    <message>
        <source>Остановка обучения
<byte value="xd"/>Ошибка по тестовой выборке возросла.</source>
        <translation>Training stopped
<byte value="xd"/>The error on the test sample has grown.</translation>
    </message>
    <message>
        <source>Обучение завершено успешно</source>
        <translation>Training completed successfully</translation>
    </message>
</context>
<context>
    <name>TLearnPage</name>
    <message>
        <source>Ждите...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Распределение ошибки. Зеленые столбцы - обучение, красные - тестирование</source>
        <translation>Distribution of the error. Green bars: training, red bars: test</translation>
    </message>
    <message>
        <source>Распределение примеров в обучающей выборке</source>
        <translation>Distribution of the examples in the training sample</translation>
    </message>
    <message>
        <source>Распределение примеров в тестовой выборке</source>
        <translation>Distribution of the examples in the test sample</translation>
    </message>
    <message>
        <source>Статистическая информация о ходе обучения</source>
        <translation>Statistics of the training so far</translation>
    </message>
    <message>
        <source>Пуск обучения</source>
        <translation>Start training</translation>
    </message>
    <message>
        <source>Начало обучение системы</source>
        <translation>Start training the system</translation>
    </message>
    <message>
        <source>Обуч.</source>
        <translation>Train.</translation>
    </message>
    <message>
        <source>Тест.</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Error ср.</source>
        <translation>Error mean</translation>
    </message>
    <message>
        <source>Error макс.</source>
        <translation>Error max.</translation>
    </message>
    <message>
        <source>Распознано</source>
        <translation>Recognised</translation>
    </message>
    <message>
        <source>Остановка обучения</source>
        <translation>Stop training</translation>
    </message>
    <message>
        <source>Остановка обучения системы</source>
        <translation>Stop training the system</translation>
    </message>
    <message>
        <source>Кривая обучения…</source>
        <translation>Learning curve…</translation>
    </message>
    <message>
        <source>Ошибки обучения и теста по эпохам в отдельном окне</source>
        <translation>The training and test errors of every epoch in a window of their own</translation>
    </message>
</context>
<context>
    <name>TLearnSamplePage</name>
    <message>
        <source>Нейросети  являются программами, работающими по самообучающи-
мся алгоритмам, поэтому перед использованием их необходимо пред-
варительно обучить. Обучение производится на основании  специаль-
ного набора данных - обучающей  выборки.  Для  обучения  нейросети 
необходимо подавать на ее вход данные, для которых заранее опреде-
лены выходные значения. Эти данные находятся в  текстовом  файле 
специального вида</source>
        <translation>Neural networks are programs that learn by themselves, so
they have to be trained before they are used. The training is
based on a special set of data, the training sample. To train
a network, it is given input data whose outputs are known in
advance. These data are kept in a text file of a special form</translation>
    </message>
    <message>
        <source> Файл с обучающей выборкой </source>
        <translation> Training sample file </translation>
    </message>
    <message>
        <source>Укажите имя файла с обучающей выборкой</source>
        <translation>Enter the name of the training sample file</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Выбор доступных файлов</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Все выборки (*.txt *.csv *.dbf *.db *.krv);;Текстовые файлы (*.txt);;Файлы Korvalis (*.krv);;Файлы БД (*.dbf *.db);;Файлы CSV (*.csv)</source>
        <translation>All samples (*.txt *.csv *.dbf *.db *.krv);;Text files (*.txt);;Korvalis files (*.krv);;Database files (*.dbf *.db);;CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>TNetConfigModel</name>
    <message>
        <source>Параметр должен быть в диапазоне 0.01..4</source>
        <translation>The parameter must be in the range 0.01..4</translation>
    </message>
</context>
<context>
    <name>TNetConfigPage</name>
    <message>
        <source>число нейронов во входном слое</source>
        <translation>neurons in the input layer</translation>
    </message>
    <message>
        <source>число нейронов в выходном слое</source>
        <translation>neurons in the output layer</translation>
    </message>
    <message>
        <source>число скрытых слоев нейросети</source>
        <translation>hidden layers of the network</translation>
    </message>
    <message>
        <source>Количество сркытых слоев НС</source>
        <translation>The number of hidden layers of the network</translation>
    </message>
    <message>
        <source>Число нейронов в скрытых слоях нейросети</source>
        <translation>Neurons in the hidden layers of the network</translation>
    </message>
    <message>
        <source>число нейронов</source>
        <translation>neurons</translation>
    </message>
    <message>
        <source>Параметр сигмоиды</source>
        <translation>Sigmoid parameter</translation>
    </message>
    <message>
        <source>Крутизна передаточной функции нейронов</source>
        <translation>The steepness of the neurons&apos; transfer function</translation>
    </message>
    <message>
        <source>Вид сигмоиды</source>
        <translation>Shape of the sigmoid</translation>
    </message>
    <message>
        <source>#слоя</source>
        <translation>Layer</translation>
    </message>
</context>
<context>
    <name>TNeuralNetwork</name>
    <message>
        <source>Номер слоя вне диапазона</source>
        <translation>Layer number out of range</translation>
    </message>
    <message>
        <source>Сеть не сконфигурирована</source>
        <translation>The network is not configured</translation>
    </message>
    <message>
        <source>Неверный номер входа</source>
        <translation>Invalid input number</translation>
    </message>
    <message>
        <source>Неверный номер выхода</source>
        <translation>Invalid output number</translation>
    </message>
    <message>
        <source>Слишком много слоёв сети: больше </source>
        <translation>Too many layers in the network: more than </translation>
    </message>
    <message>
        <source>Сеть слишком велика: больше </source>
        <translation>The network is too large: more than </translation>
    </message>
    <message>
        <source> нейронов, весов и порогов</source>
        <translation> neurons, weights and thresholds</translation>
    </message>
</context>
<context>
    <name>TNewCommand</name>
    <message>
        <source>остановить обучение, когда прошло N эпох (0-100000)</source>
        <translation>stop once the network has passed N epochs (0-100000)</translation>
    </message>
    <message>
        <source>остановить обучение, когда максимальная ошибка при обучении меньше E</source>
        <translation>stop when the largest training error is below E</translation>
    </message>
    <message>
        <source>остановить обучение, когда средняя ошибка при обучении меньше E</source>
        <translation>stop when the mean training error is below E</translation>
    </message>
    <message>
        <source>остановить обучение, когда распознано не менее P% обучающей выборки (0-100)</source>
        <translation>stop when at least P per cent of the training part is recognised (0-100)</translation>
    </message>
    <message>
        <source>остановить обучение, когда максимальная ошибка при тестировании меньше E</source>
        <translation>stop when the largest test error is below E</translation>
    </message>
    <message>
        <source>остановить обучение, когда средняя ошибка при тестировании меньше E</source>
        <translation>stop when the mean test error is below E</translation>
    </message>
    <message>
        <source>остановить обучение, когда распознано не менее P% тестовой выборки (0-100)</source>
        <translation>stop when at least P per cent of the test part is recognised (0-100)</translation>
    </message>
    <message>
        <source>В выборке %1 нет поля %2</source>
        <translation>%1 has no field %2</translation>
    </message>
    <message>
        <source>Поле %1 названо и в --target, и в --unused</source>
        <translation>--target and --unused both name %1</translation>
    </message>
    <message>
        <source>--norm %1: ожидается linear, sigmoid:A, auto или none</source>
        <translation>--norm %1: linear, sigmoid:A, auto or none expected</translation>
    </message>
    <message>
        <source>%1 %2: у нормализации поля нет такого параметра</source>
        <translation>%1 %2: the field&apos;s normalisation takes no such parameter</translation>
    </message>
    <message>
        <source>Создаёт проект из выборки, как страницы мастера с 0 по 3, и сохраняет его на странице отчёта.</source>
        <translation>Makes a project from a sample as the wizard&apos;s pages 0 to 3 do, and saves it on the report page.</translation>
    </message>
    <message>
        <source>ВЫБОРКА</source>
        <translation>SAMPLE</translation>
    </message>
    <message>
        <source>обучающая выборка (.txt, .csv, .dbf, .db)</source>
        <translation>the sample (.txt, .csv, .dbf, .db)</translation>
    </message>
    <message>
        <source>записываемый проект</source>
        <translation>the project to write</translation>
    </message>
    <message>
        <source>ПРОЕКТ</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>ИМЯ</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>целевое поле (для нескольких полей параметр повторяется)</source>
        <translation>a target field (repeat the option for more)</translation>
    </message>
    <message>
        <source>поле, которое сеть не использует</source>
        <translation>a field the network does not use</translation>
    </message>
    <message>
        <source>нормализация поля (по умолчанию линейная)</source>
        <translation>a field&apos;s normalisation (linear by default)</translation>
    </message>
    <message>
        <source>нижняя граница линейной нормализации (по умолчанию наименьшее значение поля)</source>
        <translation>the low end of a linear normalisation (the field&apos;s smallest value by default)</translation>
    </message>
    <message>
        <source>верхняя граница линейной нормализации (по умолчанию наибольшее значение поля)</source>
        <translation>the high end of a linear normalisation (the field&apos;s largest value by default)</translation>
    </message>
    <message>
        <source>число нейронов каждого скрытого слоя, от 1 до 10 слоёв (по умолчанию 10)</source>
        <translation>the units of each hidden layer, 1 to 10 layers (default 10)</translation>
    </message>
    <message>
        <source>параметр сигмоиды, крутизна передаточной функции, 0.01-4 (по умолчанию 1)</source>
        <translation>the steepness of the logistic function, 0.01-4 (default 1)</translation>
    </message>
    <message>
        <source>процент записей, используемый при обучении, 1-100 (по умолчанию 80)</source>
        <translation>per cent of the records used for training, 1-100 (default 80)</translation>
    </message>
    <message>
        <source>скорость обучения (по умолчанию 0.1)</source>
        <translation>the learning rate (default 0.1)</translation>
    </message>
    <message>
        <source>момент (по умолчанию 0.9)</source>
        <translation>the momentum (default 0.9)</translation>
    </message>
    <message>
        <source>пример с ошибкой меньше E считается распознанным (по умолчанию 0.05)</source>
        <translation>a record whose error is below E is recognised (default 0.05)</translation>
    </message>
    <message>
        <source>остановить обучение, когда средняя ошибка при тестировании растёт</source>
        <translation>stop when the mean test error rises</translation>
    </message>
    <message>
        <source>начальное значение генератора для порядка записей и начальных весов (по умолчанию берётся от часов)</source>
        <translation>seeds the record order and the initial weights (the clock by default)</translation>
    </message>
    <message>
        <source>%1: проект не является выборкой: %2</source>
        <translation>%1: a project is no sample: %2</translation>
    </message>
    <message>
        <source>--norm %1: у неиспользуемого поля нет нормализации</source>
        <translation>--norm %1: an unused field has no normalisation</translation>
    </message>
    <message>
        <source>--hidden %1: скрытых слоёв должно быть от %2 до %3</source>
        <translation>--hidden %1: %2 to %3 hidden layers</translation>
    </message>
    <message>
        <source>--hidden %1: &apos;%2&apos; - не число нейронов</source>
        <translation>--hidden %1: &apos;%2&apos; is no number of units</translation>
    </message>
    <message>
        <source>начальное значение генератора: %1</source>
        <translation>seed: %1</translation>
    </message>
</context>
<context>
    <name>TPredictCommand</name>
    <message>
        <source>Не удаётся сохранить стандартный ввод в %1</source>
        <translation>cannot keep standard input in %1</translation>
    </message>
    <message>
        <source>Рассчитывает выходы обученного проекта, как страница использования сети мастера.</source>
        <translation>Computes the outputs of a trained project as the wizard&apos;s prediction page does.</translation>
    </message>
    <message>
        <source>ПРОЕКТ</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>проект (.krv)</source>
        <translation>the project (.krv)</translation>
    </message>
    <message>
        <source>ИМЯ=ЗНАЧЕНИЕ</source>
        <translation>NAME=VALUE</translation>
    </message>
    <message>
        <source>значение входного поля</source>
        <translation>the value of an input field</translation>
    </message>
    <message>
        <source>каждая запись этой выборки (.txt, .csv, .dbf, .db; «-» - стандартный ввод)</source>
        <translation>every record of this sample (.txt, .csv, .dbf, .db; - for standard input)</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>CSV вместо столбцов, разделённых табуляцией</source>
        <translation>CSV instead of tab-separated columns</translation>
    </message>
    <message>
        <source>В проекте %1 нет обученной сети: он сохранён до страницы обучения</source>
        <translation>%1 holds no trained network: it was saved before the training page</translation>
    </message>
    <message>
        <source>У сети нет входа %1</source>
        <translation>the network has no input %1</translation>
    </message>
    <message>
        <source>Не указано значение входа %1</source>
        <translation>no value for the input %1</translation>
    </message>
    <message>
        <source>В выборке %1 нет поля %2</source>
        <translation>the sample %1 has no field %2</translation>
    </message>
</context>
<context>
    <name>TPredictPage</name>
    <message>
        <source>         Набор входных параметров                        Рассчитанные значения</source>
        <translation>         Input values                                                 Computed values</translation>
    </message>
    <message>
        <source>Значения входов нейросети, при которых надо провести рассчет</source>
        <translation>The values of the inputs to compute the network for</translation>
    </message>
    <message>
        <source>Результат нейросетевого рассчета</source>
        <translation>The network&apos;s result</translation>
    </message>
    <message>
        <source>Рассчет</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Проведение нейросетевого рассчета</source>
        <translation>Compute the outputs of the network</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TReportCommand</name>
    <message>
        <source>Показывает отчёт о конфигурации проекта, как его показывает страница отчёта мастера.</source>
        <translation>Shows the configuration report of a project as the wizard&apos;s report page does.</translation>
    </message>
    <message>
        <source>ПРОЕКТ</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>проект (.krv)</source>
        <translation>the project (.krv)</translation>
    </message>
</context>
<context>
    <name>TTrainCommand</name>
    <message>
        <source>Обучает сеть проекта, как страница обучения мастера, затем сохраняет проект на странице использования сети.</source>
        <translation>Trains the network of a project as the wizard&apos;s training page does, then saves the project on the prediction page.</translation>
    </message>
    <message>
        <source>ПРОЕКТ</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>проект (.krv)</source>
        <translation>the project (.krv)</translation>
    </message>
    <message>
        <source>записываемый проект (без него - сам ПРОЕКТ)</source>
        <translation>the project to write (PROJECT itself without it)</translation>
    </message>
    <message>
        <source>ИТОГ</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>остановить этот запуск не позже чем через N эпох</source>
        <translation>stops after N epochs of this run at most</translation>
    </message>
    <message>
        <source>без строки на каждую эпоху</source>
        <translation>no line per epoch</translation>
    </message>
    <message>
        <source>записать показатели каждой эпохи в файл CSV</source>
        <translation>writes the figures of every epoch as CSV</translation>
    </message>
    <message>
        <source>ФАЙЛ.csv</source>
        <translation>FILE.csv</translation>
    </message>
    <message>
        <source>начальное значение генератора для начальных весов проекта, сохранённого до страницы обучения (по умолчанию берётся от часов)</source>
        <translation>seeds the initial weights of a project saved before the training page (the clock by default)</translation>
    </message>
    <message>
        <source>начальное значение генератора: %1</source>
        <translation>seed: %1</translation>
    </message>
    <message>
        <source>--log %1 затёр бы %2</source>
        <translation>--log %1 would overwrite %2</translation>
    </message>
    <message>
        <source>Остановлено по Ctrl-C.</source>
        <translation>Stopped by Ctrl-C.</translation>
    </message>
    <message>
        <source>Остановлено после --max-epochs %1.</source>
        <translation>Stopped after --max-epochs %1.</translation>
    </message>
    <message>
        <source>сохранено: %1</source>
        <translation>saved: %1</translation>
    </message>
    <message>
        <source>эпоха %1</source>
        <translation>epoch %1</translation>
    </message>
    <message>
        <source>обучение: средняя %1 макс. %2 распознано %3</source>
        <translation>training: mean %1 max %2 recognised %3</translation>
    </message>
    <message>
        <source>тест: средняя %1 макс. %2 распознано %3</source>
        <translation>test: mean %1 max %2 recognised %3</translation>
    </message>
</context>
<context>
    <name>TWizardModel</name>
    <message>
        <source>Не указано имя файла БД</source>
        <translation>No database file name is given</translation>
    </message>
    <message>
        <source>Открывается таблица данных</source>
        <translation>Opening the data table</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>файл короче заголовка</source>
        <translation>the file is shorter than its header</translation>
    </message>
    <message>
        <source>это не таблица dBase</source>
        <translation>this is not a dBase table</translation>
    </message>
    <message>
        <source>неверная длина заголовка</source>
        <translation>invalid header length</translation>
    </message>
    <message>
        <source>описания полей не завершены</source>
        <translation>the field descriptions do not end</translation>
    </message>
    <message>
        <source>у </source>
        <translation>for </translation>
    </message>
    <message>
        <source> нулевая длина</source>
        <translation>: zero length</translation>
    </message>
    <message>
        <source> неверная длина</source>
        <translation>: invalid length</translation>
    </message>
    <message>
        <source>поля длиннее записи</source>
        <translation>the fields are longer than the record</translation>
    </message>
    <message>
        <source>нет признака пустого значения для </source>
        <translation>no marker of empty values for </translation>
    </message>
    <message>
        <source>в файле меньше записей, чем указано в заголовке</source>
        <translation>the file has fewer records than its header says</translation>
    </message>
    <message>
        <source>слишком много записей</source>
        <translation>too many records</translation>
    </message>
    <message>
        <source>неверный признак удаления у записи </source>
        <translation>invalid deletion mark of record </translation>
    </message>
    <message>
        <source>это не таблица Paradox</source>
        <translation>this is not a Paradox table</translation>
    </message>
    <message>
        <source>таблица защищена паролем</source>
        <translation>the table is protected by a password</translation>
    </message>
    <message>
        <source>неверный размер блока</source>
        <translation>invalid block size</translation>
    </message>
    <message>
        <source>неверная длина записи</source>
        <translation>invalid record length</translation>
    </message>
    <message>
        <source>неверное число полей</source>
        <translation>invalid number of fields</translation>
    </message>
    <message>
        <source>длины полей не совпадают с длиной записи</source>
        <translation>the lengths of the fields do not add up to the record length</translation>
    </message>
    <message>
        <source>имена полей не завершены</source>
        <translation>the field names do not end</translation>
    </message>
    <message>
        <source>нарушена цепочка блоков данных</source>
        <translation>the chain of data blocks is broken</translation>
    </message>
    <message>
        <source>в блоках данных не столько записей, сколько указано в заголовке</source>
        <translation>the data blocks do not hold as many records as the header says</translation>
    </message>
    <message>
        <source>неверный заголовок</source>
        <translation>invalid header</translation>
    </message>
    <message>
        <source> неверное число десятичных знаков</source>
        <translation>: invalid number of decimal places</translation>
    </message>
    <message>
        <source>запись </source>
        <translation>record </translation>
    </message>
    <message>
        <source> не найдена</source>
        <translation> not found</translation>
    </message>
    <message>
        <source>Не удаётся открыть таблицу </source>
        <translation>Cannot open the table </translation>
    </message>
    <message>
        <source>Таблица </source>
        <translation>The table </translation>
    </message>
    <message>
        <source> повреждена: </source>
        <translation> is damaged: </translation>
    </message>
    <message>
        <source>поля № </source>
        <translation>field No. </translation>
    </message>
    <message>
        <source> без имени</source>
        <translation> without a name</translation>
    </message>
    <message>
        <source>поля </source>
        <translation>field </translation>
    </message>
    <message>
        <source>Неверное значение или пропуск в таблице. Поле </source>
        <translation>Invalid or missing value in the table. Field </translation>
    </message>
    <message>
        <source>загрузка данных</source>
        <translation>loading the data</translation>
    </message>
    <message>
        <source>таблицы с таким расширением не читаются</source>
        <translation>tables with this extension cannot be read</translation>
    </message>
</context>
<context>
    <name>TextSample</name>
    <message>
        <source>Ошибка во входном файле</source>
        <translation>Error in the input file</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>© 2026 Разработчики Korvalis, GNU GPL 3</source>
        <translation>© 2026 The Korvalis developers, GNU GPL 3</translation>
    </message>
    <message>
        <source>Вопросы и отзывы: по адресам ниже</source>
        <translation>Questions and feedback: see below</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt; Назад</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Вперёд &gt;</source>
        <translation>Forward &gt;</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Справка: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Раздел справки не найден&lt;/h3&gt;&lt;p&gt;Нет файла %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Help topic not found&lt;/h3&gt;&lt;p&gt;There is no file %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmLearningCurve</name>
    <message>
        <source>Кривая обучения</source>
        <translation>Learning curve</translation>
    </message>
    <message>
        <source>Обучение, средняя</source>
        <translation>Training, mean</translation>
    </message>
    <message>
        <source>Обучение, наибольшая</source>
        <translation>Training, largest</translation>
    </message>
    <message>
        <source>Тест, средняя</source>
        <translation>Test, mean</translation>
    </message>
    <message>
        <source>Тест, наибольшая</source>
        <translation>Test, largest</translation>
    </message>
    <message>
        <source>Лучшая эпоха теста</source>
        <translation>Best test epoch</translation>
    </message>
    <message>
        <source>Эпоха</source>
        <translation>Epoch</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Сохранение показателей каждой эпохи в файл CSV</source>
        <translation>Save the figures of every epoch to a CSV file</translation>
    </message>
    <message>
        <source>Сохранить PNG…</source>
        <translation>Save PNG…</translation>
    </message>
    <message>
        <source>Сохранение графика в файл PNG</source>
        <translation>Save the chart to a PNG file</translation>
    </message>
    <message>
        <source>Эпох ещё нет</source>
        <translation>No epochs yet</translation>
    </message>
    <message>
        <source>Тестовой выборки нет</source>
        <translation>There is no test sample</translation>
    </message>
    <message>
        <source>Наименьшая средняя ошибка теста: %1 в эпохе %2</source>
        <translation>Lowest mean test error: %1 in epoch %2</translation>
    </message>
    <message>
        <source>Файлы CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Нейросети для таблиц данных</source>
        <translation>Neural networks for tables of data</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Korvalis</source>
        <translation>Korvalis</translation>
    </message>
    <message>
        <source>обуч.выборка</source>
        <translation>training sample</translation>
    </message>
    <message>
        <source>настройка входов</source>
        <translation>input setup</translation>
    </message>
    <message>
        <source>настройка сети</source>
        <translation>network setup</translation>
    </message>
    <message>
        <source>настройка обуч.</source>
        <translation>training setup</translation>
    </message>
    <message>
        <source>отчет</source>
        <translation>report</translation>
    </message>
    <message>
        <source>обучение</source>
        <translation>training</translation>
    </message>
    <message>
        <source>Использ. сети</source>
        <translation>Using the net</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>&lt;&lt; Назад</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>Переход к предыдущему этапу</source>
        <translation>Go to the previous stage</translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>Переход к следующему этапу</source>
        <translation>Go to the next stage</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Завершение работы с системой</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Имеются несохраненные изменения. Сохранить их?</source>
        <translation>There are unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>Файлы Korvalis (*.krv)</source>
        <translation>Korvalis files (*.krv)</translation>
    </message>
</context>
<context>
    <name>UsageErrors</name>
    <message>
        <source>Не указана команда</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>Не указан обязательный параметр %1</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>Лишний аргумент: %1</source>
        <translation>The following argument was not expected: %1</translation>
    </message>
    <message>
        <source>Лишние аргументы: %1</source>
        <translation>The following arguments were not expected: %1</translation>
    </message>
    <message>
        <source>%1: не указано значение %2</source>
        <translation>%1: the value %2 is missing</translation>
    </message>
    <message>
        <source>%1: не удаётся преобразовать значение %2</source>
        <translation>Could not convert: %1 = %2</translation>
    </message>
    <message>
        <source>Неизвестная команда: %1</source>
        <translation>Unknown subcommand: %1</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
</context>
<context>
    <name>WizardSession</name>
    <message>
        <source>%1 %2: ожидается ИМЯ=ЗНАЧЕНИЕ</source>
        <translation>%1 %2: NAME=VALUE expected</translation>
    </message>
</context>
</TS>
