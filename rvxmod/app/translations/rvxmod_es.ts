<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BadBlocks</name>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source>Could not read Bad Block table.</source>
        <translation>No se pudo leer la tabla de bloques defectuosos.</translation>
    </message>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source> Chip: </source>
        <translation> Chip: </translation>
    </message>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source>  Chip not responding. All bad blocks.</source>
        <translation>  El chip no responde. Todos los bloques defectuosos.</translation>
    </message>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source> Sector: </source>
        <translation> Sector: </translation>
    </message>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source>% of total blocks are bad.</source>
        <translation>% del total de bloques están defectuosos.</translation>
    </message>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source>A critical block in memory #1 (U2) is bad.</source>
        <translation>Un bloque crítico de la memoria n° 1 (U2) está defectuoso.</translation>
    </message>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source>There is no memory module present, cannot read BB Table.</source>
        <translation>No hay módulo de memoria, no se puede leer la tabla de bloques defectuosos.</translation>
    </message>
    <message>
        <location filename="../../memory/bad_block_map.cpp"/>
        <source>Bad Block table not on tool</source>
        <translation>La tabla de bloques defectuosos no está en la herramienta</translation>
    </message>
</context>
<context>
    <name>Battery</name>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Deg C</source>
        <translation>Grad C</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Deg F</source>
        <translation>Grad F</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Total power used for this job (Amp Hours):</source>
        <translation>Carga total usada en este trabajo (amperios hora):</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Battery life remaining after this job (est):</source>
        <translation>Vida de batería restante tras este trabajo (est.):</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>CAUTION: Insufficient battery life for this job</source>
        <translation>PRECAUCIÓN: Batería insuficiente para este trabajo</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>The battery usage calculator assumes a 25% self discharge from the battery</source>
        <translation>La calculadora de uso de batería supone un 25% de autodescarga de la batería</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>The Current Draw Files can not be found. Please re-install the program</source>
        <translation>No se encuentran los archivos de consumo de corriente. Reinstale el programa</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Error: Can not have negative Job Length</source>
        <translation>Error: La duración del trabajo no puede ser negativa</translation>
    </message>
    <message>
        <location filename="../../program/battery_calculator.cpp"/>
        <source>Error: Job temperature is out of range</source>
        <translation>Error: La temperatura del trabajo está fuera de rango</translation>
    </message>
</context>
<context>
    <name>CalStorage</name>
    <message>
        <location filename="../../memory/cal_slots.cpp"/>
        <source>Error reading cal file block </source>
        <translation>Error al leer el bloque de calibración </translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <location filename="../../link/connect_sequence.cpp"/>
        <source>Tool not responding. Check connection.</source>
        <translation>La herramienta no responde. Revise la conexión.</translation>
    </message>
    <message>
        <location filename="../../link/connect_sequence.cpp"/>
        <source> more ports could not be opened.</source>
        <translation> puertos más no se pudieron abrir.</translation>
    </message>
</context>
<context>
    <name>DateTimeText</name>
    <message>
        <location filename="../../../common/date_parse.cpp"/>
        <source> is not a valid date</source>
        <translation> no es una fecha válida</translation>
    </message>
    <message>
        <location filename="../../../common/date_parse.cpp"/>
        <source> is not a valid time</source>
        <translation> no es una hora válida</translation>
    </message>
    <message>
        <location filename="../../../common/date_parse.cpp"/>
        <source> is not a valid date and time</source>
        <translation> no es una fecha y hora válida</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <location filename="../../download/datafiles_folder.cpp"/>
        <source>Datafiles</source>
        <translation>Archivosdatos</translation>
    </message>
    <message>
        <location filename="../../download/datafiles_folder.cpp"/>
        <source>Select directory to create to save files to</source>
        <translation>Elija el directorio a crear para guardar los archivos</translation>
    </message>
    <message>
        <location filename="../../download/datafiles_folder.cpp"/>
        <source>Cannot create the folder </source>
        <translation>No se puede crear la carpeta </translation>
    </message>
    <message>
        <location filename="../../download/datafiles_folder.cpp"/>
        <source>Directory already exists. Over write?</source>
        <translation>El directorio ya existe. ¿Sobrescribir?</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>There is no memory module present, cannot download jobs.</source>
        <translation>No hay módulo de memoria, no se pueden descargar trabajos.</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>Enter the Start Date and Start Time for job </source>
        <translation>Ingrese la fecha y hora de inicio del trabajo </translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>Download cancelled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source> Job </source>
        <translation> El trabajo </translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source> was cut short: its file holds the data read until then.</source>
        <translation> quedó incompleto: su archivo contiene los datos leídos hasta ese momento.</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source> Jobs not downloaded:</source>
        <translation> Trabajos no descargados:</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>The data for this job is corrupt. Cannot download.</source>
        <translation>Los datos de este trabajo están dañados. No se puede descargar.</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>Select file to save data to</source>
        <translation>Elija el archivo donde guardar los datos</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>any files (*.*)</source>
        <translation>todos los archivos (*.*)</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>rvx data file(*.rvx)</source>
        <translation>archivo de datos rvx(*.rvx)</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source> (exact)</source>
        <translation> (exacta)</translation>
    </message>
    <message>
        <location filename="../../download/download_engine.cpp"/>
        <source>There are no jobs in memory to download.</source>
        <translation>No hay trabajos en memoria para descargar.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <location filename="../../memory/format_tool.cpp"/>
        <source>The tool stopped reporting its progress at chip </source>
        <translation>La herramienta dejó de informar su avance en el chip </translation>
    </message>
    <message>
        <location filename="../../memory/format_tool.cpp"/>
        <source>, sector </source>
        <translation>, sector </translation>
    </message>
    <message>
        <location filename="../../memory/format_tool.cpp"/>
        <source>. The format may not be complete: check the connection and format the tool again.</source>
        <translation>. Es posible que el formateo no esté completo: revise la conexión y vuelva a formatear la herramienta.</translation>
    </message>
    <message>
        <location filename="../../memory/format_tool.cpp"/>
        <source>There is no memory module present, cannot format.</source>
        <translation>No hay módulo de memoria, no se puede formatear.</translation>
    </message>
    <message>
        <location filename="../../memory/format_tool.cpp"/>
        <source>You are about to erase the entire memory of the tool, including cal files and all jobs. Are you sure you want to format this tool?</source>
        <translation>Está por borrar toda la memoria de la herramienta, incluidas las calibraciones y todos los trabajos. ¿Seguro que desea formatear esta herramienta?</translation>
    </message>
    <message>
        <location filename="../../memory/format_tool.cpp"/>
        <source>No response from tool, aborting format.</source>
        <translation>La herramienta no responde, se cancela el formateo.</translation>
    </message>
</context>
<context>
    <name>JobDirectory</name>
    <message>
        <location filename="../../memory/job_tool_chain.cpp"/>
        <source>Error reading tool memory</source>
        <translation>Error al leer la memoria de la herramienta</translation>
    </message>
    <message>
        <location filename="../../memory/job_tool_chain.cpp"/>
        <source>Missing header information for job </source>
        <translation>Falta la información de encabezado del trabajo </translation>
    </message>
    <message>
        <location filename="../../memory/job_tool_chain.cpp"/>
        <source>There may be corrupt data on this tool at Chip:</source>
        <translation>Puede haber datos dañados en esta herramienta en el chip:</translation>
    </message>
    <message>
        <location filename="../../memory/job_tool_chain.cpp"/>
        <source> Sector: </source>
        <translation> Sector: </translation>
    </message>
    <message>
        <location filename="../../memory/job_tool_chain.cpp"/>
        <source> Block:</source>
        <translation> Bloque:</translation>
    </message>
    <message>
        <location filename="../../memory/job_tool_chain.cpp"/>
        <source>, call for support</source>
        <translation>, llame a soporte técnico</translation>
    </message>
    <message>
        <location filename="../../memory/job_tool_chain.cpp"/>
        <source>The selected dat file is invalid, or you did not select one. Aborting download. Data has been saved to this point. Either restart the download and select a valid cal file, or restart download using RAW counts only.</source>
        <translation>El archivo dat elegido no es válido, o no eligió ninguno. Se cancela la descarga. Los datos se guardaron hasta este punto. Reinicie la descarga y elija un archivo de calibración válido, o reinicie la descarga solo con cuentas crudas (RAW).</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <location filename="../../link/commands.cpp"/>
        <source>Serial Number can not be greater than 65,535</source>
        <translation>El número de serie no puede ser mayor que 65.535</translation>
    </message>
    <message>
        <location filename="../../link/commands.cpp"/>
        <source>The line read was short.</source>
        <translation>La línea leída llegó incompleta.</translation>
    </message>
    <message>
        <location filename="../../link/serial_device_port.cpp"/>
        <source>Unable to open port </source>
        <translation>No se puede abrir el puerto </translation>
    </message>
    <message>
        <location filename="../../link/tool_link.cpp"/>
        <source>The tool did not answer.</source>
        <translation>La herramienta no respondió.</translation>
    </message>
    <message>
        <location filename="../../link/tool_link.cpp"/>
        <source>The tool's answers failed their check.</source>
        <translation>Las respuestas de la herramienta no pasaron su verificación.</translation>
    </message>
    <message>
        <location filename="../../link/tool_link.cpp"/>
        <source>The port is not open.</source>
        <translation>El puerto no está abierto.</translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <location filename="../../memory/block_group.cpp"/>
        <source>An earlier erase of these blocks did not finish and their copy has not been put back yet. Connect to the tool again to put it back first.</source>
        <translation>Un borrado anterior de estos bloques no terminó y su copia aún no se ha restaurado. Vuelva a conectar la herramienta para restaurarla primero.</translation>
    </message>
    <message>
        <location filename="../../memory/block_group.cpp"/>
        <location filename="../../program/program_tool.cpp"/>
        <source>Error while erasing - Some data may have been lost.</source>
        <translation>Error al borrar - Es posible que se hayan perdido datos.</translation>
    </message>
    <message>
        <location filename="../../memory/block_group.cpp"/>
        <source>A copy of the blocks is kept on this computer and will be offered when the tool is connected again.</source>
        <translation>Se guarda una copia de los bloques en esta computadora y se ofrecerá al volver a conectar la herramienta.</translation>
    </message>
    <message>
        <location filename="../../memory/block_group.cpp"/>
        <source>The blocks could not be saved on this computer, so nothing was erased. </source>
        <translation>No se pudieron guardar los bloques en esta computadora, así que no se borró nada. </translation>
    </message>
    <message>
        <location filename="../../memory/block_lines.cpp"/>
        <source>A block written back does not hold its data.</source>
        <translation>Un bloque reescrito no contiene sus datos.</translation>
    </message>
    <message>
        <location filename="../../memory/memory_messages.cpp"/>
        <source>Communications error. Please re-connect</source>
        <translation>Error de comunicación. Vuelva a conectar</translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_file.cpp"/>
        <source>Unable to read file </source>
        <translation>No se puede leer el archivo </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_file.cpp"/>
        <source>Unable to create directory </source>
        <translation>No se puede crear el directorio </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_file.cpp"/>
        <source>Unable to delete file </source>
        <translation>No se puede borrar el archivo </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_restore.cpp"/>
        <source>An erase of the tool's memory did not finish: chip </source>
        <translation>Un borrado de la memoria de la herramienta no terminó: chip </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_restore.cpp"/>
        <source>, sector </source>
        <translation>, sector </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_restore.cpp"/>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_restore.cpp"/>
        <source>, blocks </source>
        <translation>, bloques </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_restore.cpp"/>
        <source>. The blocks as they were before it are kept on this computer. Put them back now?</source>
        <translation>. Los bloques tal como estaban antes se guardan en esta computadora. ¿Restaurarlos ahora?</translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_restore.cpp"/>
        <source>The blocks could not be put back; their copy is kept. </source>
        <translation>No se pudieron restaurar los bloques; se conserva su copia. </translation>
    </message>
    <message>
        <location filename="../../memory/saved_group_restore.cpp"/>
        <source>The blocks have been put back.</source>
        <translation>Los bloques se han restaurado.</translation>
    </message>
    <message>
        <location filename="../../memory/supervisor_reads.cpp"/>
        <location filename="../../program/program_tool.cpp"/>
        <source>Read failed, reset tool and check communications</source>
        <translation>Falló la lectura, reinicie la herramienta y revise las comunicaciones</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../../program/prg_file.cpp"/>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <location filename="../../program/prg_file.cpp"/>
        <source>File is not a valid program (prg) file.</source>
        <translation>El archivo no es un archivo de programa (prg) válido.</translation>
    </message>
    <message>
        <location filename="../../program/program_area.cpp"/>
        <source>The program is too long: the tool counts at most 119304 hours from the start of a job.</source>
        <translation>El programa es demasiado largo: la herramienta cuenta como máximo 119304 horas desde el inicio de un trabajo.</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>Sample Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>(hrs)</source>
        <translation>(h)</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>(secs/sample)</source>
        <translation>(s/muestra)</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../../program/program_grid.cpp"/>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <location filename="../../program/program_tool.cpp"/>
        <source>The program could not be written completely. Check communications and program the tool again.</source>
        <translation>No se pudo escribir el programa completo. Revise las comunicaciones y programe la herramienta de nuevo.</translation>
    </message>
    <message>
        <location filename="../../program/program_tool.cpp"/>
        <source>Erase failed, possible low battery, bad tool communications, or bad memory block</source>
        <translation>Falló el borrado: posible batería baja, malas comunicaciones con la herramienta o bloque de memoria defectuoso</translation>
    </message>
    <message>
        <location filename="../../program/program_tool.cpp"/>
        <source>The slowest allowable sample rate is 1.82 hours per sample</source>
        <translation>La frecuencia de muestreo más lenta permitida es 1.82 horas por muestra</translation>
    </message>
    <message>
        <location filename="../../program/program_validation.cpp"/>
        <source>Error: Invalid number format. All digits must be 0-9</source>
        <translation>Error: Formato de número no válido. Todos los dígitos deben ser 0-9</translation>
    </message>
    <message>
        <location filename="../../program/program_validation.cpp"/>
        <source>Interval Duration must not be blank for interval number </source>
        <translation>La duración del intervalo no puede estar vacía en el intervalo número </translation>
    </message>
</context>
<context>
    <name>RvxFile</name>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>psiA</source>
        <translation>psiA</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>psiG</source>
        <translation>psiG</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>kPaA</source>
        <translation>kPaA</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>kPaG</source>
        <translation>kPaG</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>BarA</source>
        <translation>BarA</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>BarG</source>
        <translation>BarG</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>MPaA</source>
        <translation>MPaA</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>MPaG</source>
        <translation>MPaG</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>kg/cm2_A</source>
        <translation>kg/cm2_A</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>kg/cm2_G</source>
        <translation>kg/cm2_G</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>DegF</source>
        <translation>GradF</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>DegC</source>
        <translation>GradC</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>Revs/Min</source>
        <translation>Rev/Min</translation>
    </message>
    <message>
        <location filename="../../download/output_units.cpp"/>
        <source>Revs/Sec</source>
        <translation>Rev/Seg</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>Collars</source>
        <translation>Cuplas</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>RTD_Temperature</source>
        <translation>RTD_Temperatura</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>Revolutions</source>
        <translation>Revoluciones</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>RawP</source>
        <translation>RawP</translation>
    </message>
    <message>
        <location filename="../../download/rvx_columns.cpp"/>
        <source>RawT</source>
        <translation>RawT</translation>
    </message>
    <message>
        <location filename="../../download/rvx_file_names.cpp"/>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <location filename="../../download/rvx_file_names.cpp"/>
        <source>Counts</source>
        <translation>Counts</translation>
    </message>
    <message>
        <location filename="../../download/rvx_file_names.cpp"/>
        <source>RVX-</source>
        <translation>RVX-</translation>
    </message>
    <message>
        <location filename="../../download/rvx_writer.cpp"/>
        <source> cannot be not found. Restart download.</source>
        <translation> no se encuentra. Reinicie la descarga.</translation>
    </message>
    <message>
        <location filename="../../download/rvx_writer.cpp"/>
        <source>Start of job : </source>
        <translation>Comienzo del trabajo : </translation>
    </message>
    <message>
        <location filename="../../download/rvx_writer.cpp"/>
        <source>Name of File : </source>
        <translation>Nombre del archivo : </translation>
    </message>
    <message>
        <location filename="../../download/rvx_writer.cpp"/>
        <source>Memory Serial Number: </source>
        <translation>N° de serie de memoria: </translation>
    </message>
    <message>
        <location filename="../../download/rvx_writer.cpp"/>
        <source>Null Value : </source>
        <translation>Valor nulo : </translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <location filename="../pages/sample/sampling_panel.cpp"/>
        <location filename="../../sampling/sampling_run.cpp"/>
        <source>There are no tools connected. Cannot sample.</source>
        <translation>No hay herramientas conectadas. No se puede muestrear.</translation>
    </message>
    <message>
        <location filename="../../sampling/display_labels.cpp"/>
        <source>Raw</source>
        <translation>Crudo</translation>
    </message>
    <message>
        <location filename="../../sampling/display_labels.cpp"/>
        <source>CCL</source>
        <translation>CCL</translation>
    </message>
    <message>
        <location filename="../../sampling/display_labels.cpp"/>
        <source>RTD</source>
        <translation>RTD</translation>
    </message>
    <message>
        <location filename="../../sampling/display_labels.cpp"/>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <location filename="../../sampling/display_labels.cpp"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location filename="../../sampling/display_labels.cpp"/>
        <source>Revs</source>
        <translation>Revs</translation>
    </message>
    <message>
        <location filename="../../sampling/display_labels.cpp"/>
        <source>SN</source>
        <translation>N° S</translation>
    </message>
    <message>
        <location filename="../../sampling/sample_log.cpp"/>
        <source>Cannot write the sample file </source>
        <translation>No se puede escribir el archivo de muestras </translation>
    </message>
    <message>
        <location filename="../../sampling/sampling_run.cpp"/>
        <source>Select file to save samples to</source>
        <translation>Seleccione el archivo donde guardar las muestras</translation>
    </message>
    <message>
        <location filename="../../sampling/sampling_run.cpp"/>
        <source>Sample File (*.rvx)</source>
        <translation>Archivo de muestras (*.rvx)</translation>
    </message>
    <message>
        <location filename="../../sampling/sampling_run.cpp"/>
        <source>any files (*.*)</source>
        <translation>todos los archivos (*.*)</translation>
    </message>
    <message>
        <location filename="../../sampling/sampling_run.cpp"/>
        <source>. Sampling stopped.</source>
        <translation>. Muestreo detenido.</translation>
    </message>
</context>
<context>
    <name>SaveCalFiles</name>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Dat File for tool </source>
        <translation>Archivo dat de la herramienta </translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Cal Data files </source>
        <translation>Archivos de calibración </translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>any files</source>
        <translation>todos los archivos</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Cal file: </source>
        <translation>Archivo de calibración: </translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source> exceeds cal block size limit. Cannot save this file</source>
        <translation> supera el tamaño del bloque de calibración. No se puede guardar este archivo</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>WARNING: The cal file </source>
        <translation>ADVERTENCIA: El archivo de calibración </translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source> does not belong to the sensor you have selected to save this dat file for. Use file anyway?</source>
        <translation> no pertenece al sensor para el que eligió guardar este archivo dat. ¿Usar el archivo de todos modos?</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Invalid dat file! </source>
        <translation>¡Archivo dat no válido! </translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source> not saved to memory</source>
        <translation> no se guardó en la memoria</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>There is no memory module present, cannot save cal files.</source>
        <translation>No hay módulo de memoria, no se pueden guardar calibraciones.</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>You have not selected to save any cal files.</source>
        <translation>No eligió guardar ninguna calibración.</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Error clearing cal locations in memory. Could not save files.</source>
        <translation>Error al borrar los lugares de calibración en la memoria. No se pudieron guardar los archivos.</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>There are no cal files on tool to retrieve</source>
        <translation>No hay calibraciones en la herramienta para recuperar</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Select directory to create to save files to</source>
        <translation>Elija el directorio a crear para guardar los archivos</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Cal Files</source>
        <translation>Calibraciones</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Unable to create directory </source>
        <translation>No se puede crear el directorio </translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>Directory already exists. Over write?</source>
        <translation>El directorio ya existe. ¿Sobrescribir?</translation>
    </message>
    <message>
        <location filename="../../memory/save_cal_files.cpp"/>
        <source>You are about to erase all cal files on tool. Are you sure you want to proceed?</source>
        <translation>Está por borrar todas las calibraciones de la herramienta. ¿Seguro que desea continuar?</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Connecting to tool...</source>
        <translation>Conectando con la herramienta...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Downloading job data. This may take some time...</source>
        <translation>Descargando datos del trabajo. Esto puede tardar...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Erasing all job data. Please be patient, this will take some time...</source>
        <translation>Borrando todos los trabajos. Tenga paciencia, esto tardará...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Formatting tool. Please be patient, this will take some time...</source>
        <translation>Formateando la herramienta. Tenga paciencia, esto tardará...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Programming job steps into tool....</source>
        <translation>Programando los pasos del trabajo en la herramienta....</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Saving cal files to tool...</source>
        <translation>Guardando calibraciones en la herramienta...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Retrieving cal files from tool...</source>
        <translation>Recuperando calibraciones de la herramienta...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Verifying calibration files...</source>
        <translation>Verificando archivos de calibración...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Deleting cal files from tool...</source>
        <translation>Borrando calibraciones de la herramienta...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Reading job data. This may take some time...</source>
        <translation>Leyendo datos del trabajo. Esto puede tardar...</translation>
    </message>
    <message>
        <location filename="../../shell/status_texts.cpp"/>
        <source>Sampling tool...</source>
        <translation>Muestreando herramienta...</translation>
    </message>
</context>
<context>
    <name>StepEntry</name>
    <message>
        <location filename="../../../common/step_entry.cpp"/>
        <source> is not allowed</source>
        <translation> no está permitido</translation>
    </message>
    <message>
        <location filename="../../../common/step_entry.cpp"/>
        <source> is not a whole number</source>
        <translation> no es un número entero</translation>
    </message>
    <message>
        <location filename="../../../common/step_entry.cpp"/>
        <source>give a whole number, 1 or more.</source>
        <translation>indique un número entero, 1 o mayor.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <location filename="../../../common/text_file.cpp"/>
        <source>Unable to open file </source>
        <translation>No se puede abrir el archivo </translation>
    </message>
    <message>
        <location filename="../../../common/text_file.cpp"/>
        <source>Unable to read file </source>
        <translation>No se puede leer el archivo </translation>
    </message>
    <message>
        <location filename="../../../common/text_file.cpp"/>
        <source>Unable to write file </source>
        <translation>No se puede escribir el archivo </translation>
    </message>
    <message>
        <location filename="../../../common/text_file.cpp"/>
        <source>Unable to create backup file.</source>
        <translation>No se puede crear el archivo de respaldo.</translation>
    </message>
</context>
<context>
    <name>ToolDiscovery</name>
    <message>
        <location filename="../../link/discovery.cpp"/>
        <source>Error: Invalid tool response - Tool ID and Serial Number</source>
        <translation>Error: Respuesta no válida de la herramienta - ID y número de serie</translation>
    </message>
    <message>
        <location filename="../../link/discovery.cpp"/>
        <source>Error: Invalid tool response - Tool Length</source>
        <translation>Error: Respuesta no válida de la herramienta - Longitud</translation>
    </message>
    <message>
        <location filename="../../link/discovery.cpp"/>
        <source>Error: Invalid tool response - Tool Data Length</source>
        <translation>Error: Respuesta no válida de la herramienta - Longitud de datos</translation>
    </message>
    <message>
        <location filename="../../link/discovery.cpp"/>
        <source>Error: Invalid tool response - Tool Calibration Date</source>
        <translation>Error: Respuesta no válida de la herramienta - Fecha de calibración</translation>
    </message>
    <message>
        <location filename="../../link/discovery.cpp"/>
        <source>Error: Invalid tool response - Tool FW Date</source>
        <translation>Error: Respuesta no válida de la herramienta - Fecha de firmware</translation>
    </message>
</context>
<context>
    <name>ToolInfo</name>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <location filename="../../model/cal_file_status.cpp"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>Job </source>
        <translation>Trabajo </translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source> is corrupt. Cannot display job.</source>
        <translation> está dañado. No se puede mostrar el trabajo.</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>There is no memory module present, cannot erase all jobs.</source>
        <translation>No hay módulo de memoria, no se pueden borrar los trabajos.</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>You are about to erase ALL jobs in memory. Are you sure you wish to continue?</source>
        <translation>Está por borrar TODOS los trabajos de la memoria. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>Error while erasing - Some data may have been lost.</source>
        <translation>Error al borrar - Es posible que se hayan perdido datos.</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>You have turned Quick Connect on. The software will NOT display any jobs. You cannot read from memory or download jobs with Quick Connect selected.</source>
        <translation>Activó la conexión rápida. El programa NO mostrará ningún trabajo. Con la conexión rápida no se puede leer la memoria ni descargar trabajos.</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <location filename="../../program/program_tool.cpp"/>
        <source>There is no memory module present, cannot perform this action.</source>
        <translation>No hay módulo de memoria, no se puede realizar esta acción.</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source> Chip: </source>
        <translation> Chip: </translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source> Sector: </source>
        <translation> Sector: </translation>
    </message>
    <message>
        <location filename="../../memory/job_list.cpp"/>
        <source> Block:</source>
        <translation> Bloque:</translation>
    </message>
    <message>
        <location filename="../../model/cal_file_status.cpp"/>
        <source>No Memory</source>
        <translation>Sin memoria</translation>
    </message>
    <message>
        <location filename="../../model/cal_file_status.cpp"/>
        <source>Not present</source>
        <translation>No presente</translation>
    </message>
    <message>
        <location filename="../../model/cal_file_status.cpp"/>
        <source>Valid</source>
        <translation>Válida</translation>
    </message>
    <message>
        <location filename="../../model/cal_file_status.cpp"/>
        <source>Expired</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <location filename="../../model/cal_file_status.cpp"/>
        <source>Error </source>
        <translation>Error </translation>
    </message>
</context>
<context>
    <name>ToolTypes</name>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>ZizorIrediz</source>
        <translation>ZizorIrediz</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>CCL</source>
        <translation>CCL</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RC</source>
        <translation>RC</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RL</source>
        <translation>RL</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RR</source>
        <translation>RR</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RTD</source>
        <translation>RTD</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>Piezo</source>
        <translation>Piezo</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RZ</source>
        <translation>RZ</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RP</source>
        <translation>RP</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RarodIdirura</source>
        <translation>RarodIdirura</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.cpp"/>
        <source>Spinner</source>
        <translation>Molinete</translation>
    </message>
    <message>
        <location filename="../../model/tool_types.h"/>
        <source>Unrecognized</source>
        <translation>No reconocida</translation>
    </message>
</context>
<context>
    <name>rvxmod::CalFile</name>
    <message>
        <location filename="../../calibration/cal_file.cpp"/>
        <source>, line </source>
        <translation>, línea </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_file.cpp"/>
        <source>too few fields on the line</source>
        <translation>faltan campos en la línea</translation>
    </message>
    <message>
        <location filename="../../calibration/cal_file.cpp"/>
        <source>a field is not a number</source>
        <translation>un campo no es un número</translation>
    </message>
</context>
<context>
    <name>rvxmod::CalLoading</name>
    <message>
        <location filename="../../calibration/cal_converter.cpp"/>
        <source>The coefficient fit of </source>
        <translation>El ajuste de coeficientes de </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_converter.cpp"/>
        <source> misses a calibration point by </source>
        <translation> se aparta de un punto de calibración en </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_converter.cpp"/>
        <source> psi, more than 0.05 % of its pressure span. The WaveCal method may suit this calibration better.</source>
        <translation> psi, más del 0,05 % de su rango de presión. El método WaveCal puede ajustarse mejor a esta calibración.</translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source>Cal Data files </source>
        <translation>Archivos de calibración </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source>any files</source>
        <translation>todos los archivos</translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source>Dat file for Tool </source>
        <translation>Archivo dat de la herramienta </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source>Saving raw counts</source>
        <translation>Guardando cuentas crudas</translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <location filename="../../calibration/verify_cal_file.cpp"/>
        <source>Invalid dat file! </source>
        <translation>¡Archivo dat no válido! </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source>There is no cal file for tool: </source>
        <translation>No hay archivo de calibración para la herramienta: </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source>. Do you want to load a cal file?</source>
        <translation>. ¿Desea cargar un archivo de calibración?</translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source>Tool </source>
        <translation>Herramienta </translation>
    </message>
    <message>
        <location filename="../../calibration/cal_loading.cpp"/>
        <source> resurrected mid-job. Press OK to select a Cal file.</source>
        <translation> reapareció a mitad del trabajo. Pulse Aceptar para elegir un archivo de calibración.</translation>
    </message>
</context>
<context>
    <name>rvxmod::CoefFit</name>
    <message>
        <location filename="../../calibration/coef_fit.cpp"/>
        <source>a polynomial order is negative</source>
        <translation>un orden del polinomio es negativo</translation>
    </message>
    <message>
        <location filename="../../calibration/coef_fit.cpp"/>
        <source>the polynomial orders need more than 441 coefficients</source>
        <translation>los órdenes del polinomio requieren más de 441 coeficientes</translation>
    </message>
    <message>
        <location filename="../../calibration/coef_fit.cpp"/>
        <source>more than 300 calibration points</source>
        <translation>más de 300 puntos de calibración</translation>
    </message>
    <message>
        <location filename="../../calibration/coef_fit.cpp"/>
        <source>no calibration points</source>
        <translation>no hay puntos de calibración</translation>
    </message>
    <message>
        <location filename="../../calibration/coef_fit.cpp"/>
        <source>the counts of the first point exceed 32 bits</source>
        <translation>las cuentas del primer punto superan los 32 bits</translation>
    </message>
    <message>
        <location filename="../../calibration/coef_fit.cpp"/>
        <source>the calibration points cannot determine the polynomial</source>
        <translation>los puntos de calibración no determinan el polinomio</translation>
    </message>
</context>
<context>
    <name>rvxmod::WaveCal</name>
    <message>
        <location filename="../../calibration/akima_neighbours.cpp"/>
        <source>fewer than 9 calibration points</source>
        <translation>menos de 9 puntos de calibración</translation>
    </message>
    <message>
        <location filename="../../calibration/akima_neighbours.cpp"/>
        <source>all calibration points lie near one line</source>
        <translation>todos los puntos de calibración están cerca de una recta</translation>
    </message>
    <message>
        <location filename="../../calibration/akima_triangulation.cpp"/>
        <source>too few calibration points</source>
        <translation>muy pocos puntos de calibración</translation>
    </message>
    <message>
        <location filename="../../calibration/akima_triangulation.cpp"/>
        <source>two calibration points have the same counts</source>
        <translation>dos puntos de calibración tienen las mismas cuentas</translation>
    </message>
    <message>
        <location filename="../../calibration/akima_triangulation.cpp"/>
        <source>all calibration points lie on one line</source>
        <translation>todos los puntos de calibración están sobre una recta</translation>
    </message>
    <message>
        <location filename="../../calibration/akima_triangulation.cpp"/>
        <source>the calibration points are degenerate</source>
        <translation>los puntos de calibración son degenerados</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::BatteryBox</name>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source># of </source>
        <translation>Nº de </translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Battery Usage</source>
        <translation>Uso de batería</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Job Temperature</source>
        <translation>Temperatura del trabajo</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Job Length</source>
        <translation>Duración del trabajo</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Battery Capacity (Amp Hours)</source>
        <translation>Capacidad de batería (Ah)</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Use Connected Tool Chain</source>
        <translation>Usar sarta conectada</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Use Program Grid</source>
        <translation>Usar tabla del programa</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../pages/program/battery_box.cpp"/>
        <source>What the calculator assumes</source>
        <translation>Lo que supone la calculadora</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::DateTimeDialog</name>
    <message>
        <location filename="../dialogs/date_time_dialog.cpp"/>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location filename="../dialogs/date_time_dialog.cpp"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../dialogs/date_time_dialog.cpp"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::DownloadOptions</name>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Real-Time</source>
        <translation>Tiempo-Real</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Save Time in</source>
        <translation>Guardar tiempo en</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Times of the data files in hours from the start or as dates</source>
        <translation>Tiempos de los archivos de datos en horas desde el inicio o como fechas</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>File Format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Raw Counts</source>
        <translation>Cuentas crudas</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Real Values</source>
        <translation>Valores reales</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Which data files a download writes</source>
        <translation>Qué archivos de datos escribe una descarga</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Cal File Location(s)</source>
        <translation>Calibraciones en</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>On Computer</source>
        <translation>En computadora</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>On Tool</source>
        <translation>En herramienta</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Where the calibration files are taken from</source>
        <translation>De dónde se toman los archivos de calibración</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Calculation Method</source>
        <translation>Método de cálculo</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Coefficients</source>
        <translation>Coeficientes</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>WaveCal</source>
        <translation>WaveCal</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Time Data Filter</source>
        <translation>Filtro de tiempo</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../pages/config/download_options.cpp"/>
        <source>Mins</source>
        <translation>Mins</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::FolderDialog</name>
    <message>
        <location filename="../dialogs/folder_dialog.cpp"/>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <location filename="../dialogs/folder_dialog.cpp"/>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::JobGridView</name>
    <message>
        <location filename="../pages/tool_info/job_grid_view.cpp"/>
        <source>Not connected</source>
        <translation>No conectada</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/job_grid_view.cpp"/>
        <source>Job #</source>
        <translation>Trab. n°</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/job_grid_view.cpp"/>
        <source>Number of</source>
        <translation>Número de</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/job_grid_view.cpp"/>
        <source>Samples (approx)</source>
        <translation>Muestras (aprox.)</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::MemoryTools</name>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Memory Tools</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Read Line</source>
        <translation>Leer línea</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Read Block</source>
        <translation>Leer bloque</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Cal Files</source>
        <translation>Calibraciones</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>BB Table</source>
        <translation>Tabla BB</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Serial Number / Tool Length</source>
        <translation>N° serie / Longitud</translation>
    </message>
    <message>
        <location filename="../pages/config/memory_tools.cpp"/>
        <source>Save Cal Date</source>
        <translation>Guardar fecha cal.</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::OtherOptions</name>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>Short sounds on clicks, pages and messages</source>
        <translation>Sonidos breves en clics, páginas y mensajes</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>Voice Notify</source>
        <translation>Avisos de voz</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>Spoken notices when long tool operations begin and end</source>
        <translation>Avisos hablados al empezar y terminar operaciones largas</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location filename="../pages/config/other_options.cpp"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::SamplingPanel</name>
    <message>
        <location filename="../pages/sample/sampling_panel.cpp"/>
        <source>Start Sampling</source>
        <translation>Iniciar muestreo</translation>
    </message>
    <message>
        <location filename="../pages/sample/sampling_panel.cpp"/>
        <source>Start sampling data from connected gauges</source>
        <translation>Iniciar el muestreo de los sensores conectados</translation>
    </message>
    <message>
        <location filename="../pages/sample/sampling_panel.cpp"/>
        <source>Stop Sampling</source>
        <translation>Detener muestreo</translation>
    </message>
    <message>
        <location filename="../pages/sample/sampling_panel.cpp"/>
        <source>Stop sampling from connected gauges</source>
        <translation>Detener el muestreo de los sensores conectados</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TForm1</name>
    <message>
        <location filename="../help_file.cpp"/>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <location filename="../help_file.cpp"/>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <location filename="../interface_language.cpp"/>
        <source>Error: Could not change language, restart program</source>
        <translation>Error: No se pudo cambiar el idioma, reinicie el programa</translation>
    </message>
    <message>
        <location filename="../main_window.cpp"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../main_window.cpp"/>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp"/>
        <source>Sample</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <location filename="../main_window.cpp"/>
        <source>Tool Info</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <location filename="../main_window.cpp"/>
        <source>Program</source>
        <translation>Programar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormAbout</name>
    <message>
        <location filename="../pages/about_page.cpp"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location filename="../pages/about_page.cpp"/>
        <source>Released %1</source>
        <translation>Publicada el %1</translation>
    </message>
    <message>
        <location filename="../pages/about_page.cpp"/>
        <source>For support contact the RVX tools service centre.</source>
        <translation>Para soporte contacte al centro de servicio de herramientas RVX.</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormCalDates</name>
    <message>
        <location filename="../dialogs/cal_dates_form.cpp"/>
        <source>Save Sensor Cal Dates</source>
        <translation>Guardar fechas de calibración</translation>
    </message>
    <message>
        <location filename="../dialogs/cal_dates_form.cpp"/>
        <source>SN</source>
        <translation>N° S</translation>
    </message>
    <message>
        <location filename="../dialogs/cal_dates_form.cpp"/>
        <source>Sensor Cal Date (yyyy/mm/dd)</source>
        <translation>Fecha cal. sensor (aaaa/mm/dd)</translation>
    </message>
    <message>
        <location filename="../dialogs/cal_dates_form.cpp"/>
        <source>Tool </source>
        <translation>Herramienta </translation>
    </message>
    <message>
        <location filename="../dialogs/cal_dates_form.cpp"/>
        <source>Save Cal Dates</source>
        <translation>Guardar fechas cal.</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormConfig</name>
    <message>
        <location filename="../pages/config_page.cpp"/>
        <source>Download Options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message>
        <location filename="../pages/config_page.cpp"/>
        <source>Units Options</source>
        <translation>Opciones de unidades</translation>
    </message>
    <message>
        <location filename="../pages/config_page.cpp"/>
        <source>Other Options</source>
        <translation>Otras opciones</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormFormat</name>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Start Format</source>
        <translation>Iniciar formateo</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>**CAUTION**</source>
        <translation>**PRECAUCIÓN**</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Now Formatting:</source>
        <translation>Formateando:</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Chip:</source>
        <translation>Chip:</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Sector:</source>
        <translation>Sector:</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Do not disconnect tool from computer until format is complete</source>
        <translation>No desconecte la herramienta de la computadora hasta que termine el formateo</translation>
    </message>
    <message>
        <location filename="../dialogs/format_form.cpp"/>
        <source>Total Progress</source>
        <translation>Progreso total</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormJobInfo</name>
    <message>
        <location filename="../dialogs/job_info_form.cpp"/>
        <source>Job Info</source>
        <translation>Datos del trabajo</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormMessageWindow</name>
    <message>
        <location filename="../dialogs/message_window.cpp"/>
        <source>Error </source>
        <translation>Error </translation>
    </message>
    <message>
        <location filename="../dialogs/message_window.cpp"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location filename="../dialogs/message_window.cpp"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../dialogs/message_window.cpp"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../dialogs/message_window.cpp"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../dialogs/message_window.cpp"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormProgram</name>
    <message>
        <location filename="../pages/program_page.cpp"/>
        <source>Program Tool</source>
        <translation>Programar</translation>
    </message>
    <message>
        <location filename="../pages/program_page.cpp"/>
        <source>Read Program</source>
        <translation>Leer programa</translation>
    </message>
    <message>
        <location filename="../pages/program_page.cpp"/>
        <source>Save To File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <location filename="../pages/program_page.cpp"/>
        <source>Load From File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <location filename="../pages/program_page.cpp"/>
        <source>Insert Row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <location filename="../pages/program_page.cpp"/>
        <source>Delete Row</source>
        <translation>Borrar fila</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormSample</name>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>Log to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>Logs sample values for connected gauges to file</source>
        <translation>Guarda en un archivo los valores muestreados de los sensores conectados</translation>
    </message>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>Raw Values</source>
        <translation>Valores crudos</translation>
    </message>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>Real Values</source>
        <translation>Valores reales</translation>
    </message>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>Sample Format</source>
        <translation>Formato de muestra</translation>
    </message>
    <message>
        <location filename="../pages/sample_page.cpp"/>
        <source>Show sample data in Real or Raw values</source>
        <translation>Muestra los datos en valores reales o crudos</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormSaveCals</name>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Save Cal Files</source>
        <translation>Guardar calibraciones</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Calibration File</source>
        <translation>Archivo de calibración</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Tool Name</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Dont save Cal File</source>
        <translation>No guardar calibración</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Save Cal File</source>
        <translation>Guardar calibración</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Save Files</source>
        <translation>Guardar archivos</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Retrieve Cals</source>
        <translation>Recuperar calibraciones</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Delete All Cals</source>
        <translation>Borrar calibraciones</translation>
    </message>
    <message>
        <location filename="../dialogs/save_cal_files_form.cpp"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormSerialLength</name>
    <message>
        <location filename="../dialogs/serial_length_form.cpp"/>
        <source>Serial Number / Tool Length</source>
        <translation>N° serie / Longitud</translation>
    </message>
    <message>
        <location filename="../dialogs/serial_length_form.cpp"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location filename="../dialogs/serial_length_form.cpp"/>
        <source>Tool Name</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <location filename="../dialogs/serial_length_form.cpp"/>
        <source>(in)</source>
        <translation>(pulg)</translation>
    </message>
    <message>
        <location filename="../dialogs/serial_length_form.cpp"/>
        <source>Tool Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../dialogs/serial_length_form.cpp"/>
        <source>* Click on a field, then type the values. Then click "Save Data" to save to tool.</source>
        <translation>* Haga clic en un campo y escriba los valores. Luego pulse "Guardar datos" para guardarlos en la herramienta.</translation>
    </message>
    <message>
        <location filename="../dialogs/serial_length_form.cpp"/>
        <source>Save Data</source>
        <translation>Guardar datos</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::TFormToolInfo</name>
    <message>
        <location filename="../pages/tool_info_page.cpp"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../pages/tool_info_page.cpp"/>
        <source>Com</source>
        <translation>Com</translation>
    </message>
    <message>
        <location filename="../pages/tool_info_page.cpp"/>
        <source>Com Port</source>
        <translation>Puerto Com</translation>
    </message>
    <message>
        <location filename="../pages/tool_info_page.cpp"/>
        <source>Quick Connect</source>
        <translation>Conexión rápida</translation>
    </message>
    <message>
        <location filename="../pages/tool_info_page.cpp"/>
        <source>Connect to memory module, without reading job data</source>
        <translation>Conectar con el módulo de memoria sin leer los trabajos</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::ToolChainGridView</name>
    <message>
        <location filename="../pages/tool_info/tool_chain_grid_view.cpp"/>
        <source>Sensor
Cal Date</source>
        <translation>Fecha cal.
sensor</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_chain_grid_view.cpp"/>
        <source>Serial
 Number</source>
        <translation>Número
de serie</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_chain_grid_view.cpp"/>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_chain_grid_view.cpp"/>
        <source>Cal File
Status</source>
        <translation>Estado
archivo cal.</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_chain_grid_view.cpp"/>
        <source>F/W Date</source>
        <translation>Fecha F/W</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::ToolInfoPanel</name>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>e.g. /dev/ttyUSB0 or a simulator link</source>
        <translation>p. ej. /dev/ttyUSB0 o un enlace al simulador</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Connect tool chain to software</source>
        <translation>Conectar la sarta de herramientas al programa</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Memory Usage</source>
        <translation>Uso de memoria</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Download Job</source>
        <translation>Descargar trabajo</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Download all jobs</source>
        <translation>Descargar todos los trabajos</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Stop the download after the block being read</source>
        <translation>Detener la descarga después del bloque que se está leyendo</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Erase All Jobs</source>
        <translation>Borrar todos los trabajos</translation>
    </message>
    <message>
        <location filename="../pages/tool_info/tool_info_panel.cpp"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>rvxmod::app::UnitOptions</name>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>Press. Units:</source>
        <translation>Unid. presión:</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>Temp. Units:</source>
        <translation>Unid. temp.:</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>Rev. Units:</source>
        <translation>Unid. rev.:</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>Atmospheric:</source>
        <translation>Atmosférica:</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>BarA</source>
        <translation>BarA</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>BarG</source>
        <translation>BarG</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>kPaA</source>
        <translation>kPaA</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>kPaG</source>
        <translation>kPaG</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>psiA</source>
        <translation>psiA</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>psiG</source>
        <translation>psiG</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>MPaA</source>
        <translation>MPaA</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>MPaG</source>
        <translation>MPaG</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>kg/cm2_A</source>
        <translation>kg/cm2_A</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>kg/cm2_G</source>
        <translation>kg/cm2_G</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>DegC</source>
        <translation>GradC</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>DegF</source>
        <translation>GradF</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>Revs/Min</source>
        <translation>Rev/Min</translation>
    </message>
    <message>
        <location filename="../pages/config/unit_options.cpp"/>
        <source>Revs/Sec</source>
        <translation>Rev/Seg</translation>
    </message>
</context>
</TS>
