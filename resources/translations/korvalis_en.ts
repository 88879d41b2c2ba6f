<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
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
        <source>Не удаётся открыть файл </source>
        <translation>Cannot open the file </translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл </source>
        <translation>Cannot read the file </translation>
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
        <source>: перевод строки в имени или значении</source>
        <translation>: a line break in a name or a value</translation>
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
    <name>TInfoPage</name>
    <message>
        <source>Иныормация о конфигурации нейросистемы</source>
        <translation>The configuration of the neural system</translation>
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
        <source>Не удаётся открыть файл %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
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
</TS>
