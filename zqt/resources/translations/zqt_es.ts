<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Group</name>
    <message>
        <source>Erro!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um grupo de macros válido: o cabeçalho está incompleto.</source>
        <translation>El archivo %1 no es un grupo de macros válido: el encabezado está incompleto.</translation>
    </message>
    <message>
        <source>Formato do arquivo inválido (%1).</source>
        <translation>Formato de archivo inválido (%1).</translation>
    </message>
    <message>
        <source>O arquivo contém macros repetidas.</source>
        <translation>El archivo contiene macros repetidas.</translation>
    </message>
    <message>
        <source>Números repetidos: %1</source>
        <translation>Números repetidos: %1</translation>
    </message>
    <message>
        <source>Siglas repetidas: %1</source>
        <translation>Siglas repetidas: %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Não foi possível regravar o arquivo %1. O grupo foi aberto, mas o arquivo não foi alterado.</source>
        <translation>No se pudo volver a grabar el archivo %1. El grupo se abrió, pero el archivo no se modificó.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais antiga do Zqt.</source>
        <translation>El archivo fue generado por una versión anterior de Zqt.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter funcionalidades não suportadas. Faça o download da versão mais recente do Zqt na página da Vorlak (</source>
        <translation>El archivo fue generado por una versión más nueva de Zqt y puede contener funciones no soportadas. Descargue la versión más reciente de Zqt en la página de Vorlak (</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o sequenciamento das macros.</source>
        <translation>No es posible crear macros seguidas con el análisis de anclas; consulte el manual y revise la secuencia de las macros.</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zqt - Tessivane</source>
        <translation>Zqt - Tessivane</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation>Acerca de la macro</translation>
    </message>
    <message>
        <source>Grupo de macros:</source>
        <translation>Grupo de macros:</translation>
    </message>
    <message>
        <source>Data de criação:</source>
        <translation>Fecha de creación:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Nova &amp;macro</source>
        <translation>Nueva &amp;macro</translation>
    </message>
    <message>
        <source>Nova macro  (Ctrl+M)</source>
        <translation>Nueva macro  (Ctrl+M)</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Carregar grupo</source>
        <translation>&amp;Cargar grupo</translation>
    </message>
    <message>
        <source>Carregar grupo</source>
        <translation>Cargar grupo</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Salvar grupo</source>
        <translation>&amp;Guardar grupo</translation>
    </message>
    <message>
        <source>Salvar grupo (Ctrl+S)</source>
        <translation>Guardar grupo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;alvar grupo como...</source>
        <translation>Guardar grupo &amp;como...</translation>
    </message>
    <message>
        <source>Salvar grupo como</source>
        <translation>Guardar grupo como</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Fechar grupo</source>
        <translation>Cerrar grupo</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Sa&amp;ir</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Novo grupo</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Novo grupo  (Ctrl+N)</source>
        <translation>Nuevo grupo  (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deletar (Del)</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Selecionar tudo (Ctrl+A)</source>
        <translation>Seleccionar todo (Ctrl+A)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Seleção (Esc)</source>
        <translation>Selección (Esc)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom mais (Ctrl+Shift+I)</source>
        <translation>Acercar (Ctrl+Mayús+I)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom menos (Ctrl+Shift+O)</source>
        <translation>Alejar (Ctrl+Mayús+O)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Mostrar grid (Ctrl+G)</source>
        <translation>Mostrar cuadrícula (Ctrl+G)</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Espanhol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Frence</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsche</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation>Grupo de macros: </translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation>Fecha de creación: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>sem grupo</source>
        <translation>sin grupo</translation>
    </message>
    <message>
        <source>(sem descrição)</source>
        <translation>(sin descripción)</translation>
    </message>
    <message>
        <source> objetos selecionados</source>
        <translation> objetos seleccionados</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>O arquivo de dados zqt.ini não foi encontrado.</source>
        <translation>No se encontró el archivo de datos zqt.ini.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo </source>
        <translation>No se pudo abrir el archivo </translation>
    </message>
    <message>
        <source>Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, porém as alterações serão salvas no novo formato.</source>
        <translation>Esta versión de Zqt guardará el archivo en el formato MCX. El archivo original se mantiene, pero los cambios se guardarán en el nuevo formato.</translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar
estas alterações?</source>
        <translation>Hubo cambios en las macros, ¿desea guardar
estos cambios?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abrir grupo de macros</source>
        <translation>Abrir grupo de macros</translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.mcx *.mcr);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.mcr)</source>
        <translation>Todos los archivos de secuencia de macros (*.mcx *.mcr);;Archivos de secuencia de macros (*.mcx);;Archivos de secuencia de macros de versión anterior (*.mcr)</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.%1)</source>
        <translation>Archivos de secuencia de macros (*.%1)</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Archivo inválido, es necesario ajustar la etiqueta en la línea</translation>
    </message>
    <message>
        <source>Foram encontrados os seguintes caracteres não autorizados:</source>
        <translation>Se encontraron los siguientes caracteres no autorizados:</translation>
    </message>
    <message>
        <source>nas seguintes macros:</source>
        <translation>en las siguientes macros:</translation>
    </message>
    <message>
        <source>Caracteres Incompatíveis</source>
        <translation>Caracteres incompatibles</translation>
    </message>
    <message>
        <source>Deseja realizar a correção automática?</source>
        <translation>¿Desea realizar la corrección automática?</translation>
    </message>
    <message>
        <source>Sucesso</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Ajustes concluídos com sucesso</source>
        <translation>Ajustes realizados con éxito</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo </source>
        <translation>No fue posible guardar el archivo </translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.</source>
        <translation>El archivo %1 ya existe.</translation>
    </message>
    <message>
        <source>Deseja substituí-lo?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.</source>
        <translation>El archivo %1 termina en medio de una macro: los últimos %2 bytes no se leyeron.</translation>
    </message>
    <message>
        <source>Foram abertas só as macros completas (%1).</source>
        <translation>Solo se abrieron las macros completas (%1).</translation>
    </message>
    <message>
        <source>Deseja salvar o grupo sem esses bytes?</source>
        <translation>¿Desea guardar el grupo sin esos bytes?</translation>
    </message>
</context>
<context>
    <name>TabledEditor</name>
    <message>
        <source>Obrigatório</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Tamanho do campo</source>
        <translation>Tamaño del campo</translation>
    </message>
    <message>
        <source>Digite o tamanho do campo incluindo &apos;[&apos; e &apos;]&apos;:</source>
        <translation>Ingrese el tamaño del campo incluyendo &apos;[&apos; y &apos;]&apos;:</translation>
    </message>
    <message>
        <source>Inserir comando</source>
        <translation>Insertar comando</translation>
    </message>
    <message>
        <source>O tamanho do campo ultrapassa o fim da linha...</source>
        <translation>El tamaño del campo supera el final de la línea...</translation>
    </message>
    <message>
        <source>Este campo não pode ser inserido nesta posição...</source>
        <translation>Este campo no se puede insertar en esta posición...</translation>
    </message>
</context>
<context>
    <name>dlgAbout</name>
    <message>
        <source>Sobre o Zqt - Tessivane</source>
        <translation>Acerca de Zqt - Tessivane</translation>
    </message>
    <message>
        <source>Zqt - Tessivane
Versão: %1</source>
        <translation>Zqt - Tessivane
Versión: %1</translation>
    </message>
    <message>
        <source>O editor de macros foi desenvolvido pela Vorlak para facilitar a criação de regras de segurança e o sequenciamento de macros.</source>
        <translation>El editor de macros fue desarrollado por Vorlak para facilitar la creación de reglas de seguridad y la secuencia de macros.</translation>
    </message>
</context>
<context>
    <name>dlgConfigMacro</name>
    <message>
        <source>Configurar Macro</source>
        <translation>Configurar macro</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Número</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>No&amp;me</source>
        <translation>Nom&amp;bre</translation>
    </message>
    <message>
        <source>&amp;Atalho</source>
        <translation>&amp;Atajo</translation>
    </message>
    <message>
        <source>&amp;Sigla</source>
        <translation>&amp;Sigla</translation>
    </message>
    <message>
        <source>&amp;Tipo</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Reinicio de viaje</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Se&amp;gurança</source>
        <translation>Se&amp;guridad</translation>
    </message>
    <message>
        <source>&amp;Informação</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>&amp;Formulário</source>
        <translation>&amp;Formulario</translation>
    </message>
    <message>
        <source>Caracteres aceitos: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</source>
        <translation>Caracteres aceptados: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</translation>
    </message>
    <message>
        <source>&amp;Validação</source>
        <translation>&amp;Validación</translation>
    </message>
    <message>
        <source>Estas propriedades não se aplicam para macros tipo &apos;Informação&apos;</source>
        <translation>Estas propiedades no se aplican a las macros de tipo &apos;Información&apos;</translation>
    </message>
    <message>
        <source>A&amp;utomação</source>
        <translation>A&amp;utomatización</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Mo&amp;do seguro</source>
        <translation>Mo&amp;do seguro</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuadores</translation>
    </message>
    <message>
        <source>Vio&amp;lação</source>
        <translation>Vio&amp;lación</translation>
    </message>
    <message>
        <source>Flu&amp;xo Operacional </source>
        <translation>Flu&amp;jo operativo </translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation>Configuración de las próximas macros permitidas</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>T&amp;exto de Confirmação</source>
        <translation>T&amp;exto de confirmación</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Checagem</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numérico</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>El campo &apos;Número&apos; debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>El número de la macro ya existe.</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Archivo inválido, es necesario ajustar la etiqueta en la línea</translation>
    </message>
    <message>
        <source>O campo &apos;Sigla&apos; deve ser preenchido.</source>
        <translation>El campo &apos;Sigla&apos; debe completarse.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>La sigla de la macro ya existe.</translation>
    </message>
    <message>
        <source>O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>El campo &apos;Atajo&apos; debe ser mayor que cero y menor que 249.</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>¡El nombre de la macro no puede contener acentos!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>¡La sigla no puede contener acentos!</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído</source>
        <translation>Se seleccionó la violación de ancla; al confirmar esta acción, se eliminará el atajo</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation>¡La sigla de la función F%1 no existe!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Verificação concluída!</source>
        <translation>¡Verificación concluida!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Item para análise</source>
        <translation>Ítem a analizar</translation>
    </message>
    <message>
        <source>Tempo de análise (m:ss)</source>
        <translation>Tiempo de análisis (m:ss)</translation>
    </message>
    <message>
        <source>Raio (m)</source>
        <translation>Radio (m)</translation>
    </message>
    <message>
        <source>Apenas %1 violações são permitidas!</source>
        <translation>¡Solo se permiten %1 violaciones!</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos;&apos; é menor que o mínimo permitido (</source>
        <translation>El valor de &apos;Violación de ancla&apos; es menor que el mínimo permitido (</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos; é maior que o máximo permitido (</source>
        <translation>El valor de &apos;Violación de ancla&apos; es mayor que el máximo permitido (</translation>
    </message>
</context>
<context>
    <name>dlgGroup</name>
    <message>
        <source>Novo grupo de macros</source>
        <translation>Nuevo grupo de macros</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>(Nome do grupo)</source>
        <translation>(Nombre del grupo)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>(Descrição do grupo)</source>
        <translation>(Descripción del grupo)</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgGroupDesc</name>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Entre com a descrição:</source>
        <translation>Ingrese la descripción:</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgNovaMacro</name>
    <message>
        <source>Inclusão de nova macro</source>
        <translation>Inclusión de nueva macro</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Reinicio de viaje</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>El número de la macro ya existe.</translation>
    </message>
    <message>
        <source>O atalho da macro já existe.</source>
        <translation>El atajo de la macro ya existe.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>La sigla de la macro ya existe.</translation>
    </message>
    <message>
        <source>O campo &quot;Número&quot; da macro deve ser preenchido!</source>
        <translation>¡El campo &quot;Número&quot; de la macro debe completarse!</translation>
    </message>
    <message>
        <source>O campo &quot;Nome&quot;&apos; da macro deve ser preenchido!</source>
        <translation>¡El campo &quot;Nombre&quot; de la macro debe completarse!</translation>
    </message>
    <message>
        <source>O campo &quot;Sigla&quot; da macro deve ser preenchido!</source>
        <translation>¡El campo &quot;Sigla&quot; de la macro debe completarse!</translation>
    </message>
    <message>
        <source>Deve ser definido o tipo da macro!</source>
        <translation>¡Debe definirse el tipo de la macro!</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>¡El nombre de la macro no puede contener acentos!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>¡La sigla no puede contener acentos!</translation>
    </message>
    <message>
        <source>
O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>
El campo &apos;Atajo&apos; debe ser mayor que cero y menor que 249.</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>El campo &apos;Número&apos; debe ser mayor que cero.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>File to open</source>
        <translation>Archivo a abrir</translation>
    </message>
    <message>
        <source>Enable debug logs</source>
        <translation>Activar el registro de depuración</translation>
    </message>
    <message>
        <source>Set application language to &lt;language&gt;.</source>
        <translation>Define el idioma del programa como &lt;language&gt;.</translation>
    </message>
</context>
</TS>
