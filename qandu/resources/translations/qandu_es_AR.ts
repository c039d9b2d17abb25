<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_AR" sourcelanguage="pt_BR">
<context>
    <name>AvisoAbertura</name>
    <message>
        <source>Não foi possível abrir o vídeo da ocorrência.</source>
        <translation>No se pudo abrir el video de la ocurrencia.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o Chat-Online.</source>
        <translation>No se pudo abrir el Chat-Online.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o relatório.</source>
        <translation>No se pudo abrir el informe.</translation>
    </message>
    <message>
        <source>Não foi possível abrir as posições dos veículos no Google Earth.</source>
        <translation>No se pudieron abrir las posiciones de los vehículos en Google Earth.</translation>
    </message>
    <message>
        <source>Instale um navegador web (Chromium ou Firefox).</source>
        <translation>Instale un navegador web (Chromium o Firefox).</translation>
    </message>
    <message>
        <source>Instale um programa que abra arquivos .kml (como o Google Earth).</source>
        <translation>Instale un programa que abra archivos .kml (como Google Earth).</translation>
    </message>
</context>
<context>
    <name>esperaGravacao</name>
    <message>
        <source>Aguardando a resposta do serviço à gravação anterior deste registro.</source>
        <translation>Esperando la respuesta del servicio a la grabación anterior de este registro.</translation>
    </message>
</context>
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Aguarde, procesando información...</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FrameIpRestricao</name>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
</context>
<context>
    <name>FrameNotificacaoVorlak</name>
    <message>
        <source>DIRECIONADO</source>
        <translation>DIRECCIONADO</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Señal direccionada</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Señal retirada</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Concluido por</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Concluido el</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Concluir todas las notificaciones</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todo puede concluir notificaciones que no se estén mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Patente </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Registro de áreas en línea</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de áreas:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar notificación</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Por favor, seleccione una justificación</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Eliminar justificación</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, </source>
        <translation>¿Realmente desea eliminar la justificación </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>FrmRelGruposVeiculos</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message numerus="yes">
        <source>Seleção máxima de %1 itens</source>
        <translation>
            <numerusform>Selección máxima de %1 elemento</numerusform>
            <numerusform>Selección máxima de %1 elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehículos</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Muestra la ayuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Muestra la versión</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Archivo donde se escribe el log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Puerto de conexión en el servidor</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Error de sintaxis.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Archivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error al cargar el archivo de idioma para el locale: %1</translation>
    </message>
    <message>
        <source>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</source>
        <translation>Inicia depuración:
	(1): Entrada y salida de métodos y funciones
	(2): Errores encontrados
	(4): Manejo de bases de datos
	(8): Pruebas
	(16): Comunicación de red
	(32): Escribir en archivo
	(64): Escribir en pantalla
</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Video no disponible</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Disponible</translation>
    </message>
</context>
<context>
    <name>QSQLiteResult</name>
    <message>
        <source>No query</source>
        <translation>No hay consulta</translation>
    </message>
</context>
<context>
    <name>WinHttpHelper</name>
    <message>
        <source>URL vazia</source>
        <translation>URL vacía</translation>
    </message>
    <message>
        <source>WinHttpCrackUrl falhou: %1</source>
        <translation>WinHttpCrackUrl falló: %1</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Host vacío</translation>
    </message>
    <message>
        <source>WinHttpAddRequestHeaders falhou: %1</source>
        <translation>WinHttpAddRequestHeaders falló: %1</translation>
    </message>
    <message>
        <source>nome de cabeçalho inválido</source>
        <translation>nombre de encabezado inválido</translation>
    </message>
    <message>
        <source>valor inválido no cabeçalho %1</source>
        <translation>valor inválido en el encabezado %1</translation>
    </message>
    <message>
        <source>o cabeçalho Authorization só é enviado por https</source>
        <translation>el encabezado Authorization solo se envía por https</translation>
    </message>
    <message>
        <source>conexão sem resposta em %1 ms</source>
        <translation>conexión sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>nenhum dado recebido em %1 ms</source>
        <translation>no se recibieron datos en %1 ms</translation>
    </message>
    <message>
        <source>redirecionamento para outro servidor ou para http recusado</source>
        <translation>redirección a otro servidor o a http rechazada</translation>
    </message>
    <message>
        <source>redirecionamentos demais</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>WinHttpReadData falhou: %1</source>
        <translation>WinHttpReadData falló: %1</translation>
    </message>
    <message>
        <source>Falha ao reenviar apos autenticacao de proxy: %1</source>
        <translation>Error al reenviar después de la autenticación del proxy: %1</translation>
    </message>
    <message>
        <source>WinHttpReceiveResponse falhou: %1</source>
        <translation>WinHttpReceiveResponse falló: %1</translation>
    </message>
    <message>
        <source>WinHttpConnect falhou: %1</source>
        <translation>WinHttpConnect falló: %1</translation>
    </message>
    <message>
        <source>WinHttpQueryDataAvailable falhou: %1</source>
        <translation>WinHttpQueryDataAvailable falló: %1</translation>
    </message>
    <message>
        <source>WinHttpSendRequest falhou: %1</source>
        <translation>WinHttpSendRequest falló: %1</translation>
    </message>
    <message>
        <source>A operação excedeu o tempo limite</source>
        <translation>La operación excedió el tiempo límite</translation>
    </message>
    <message>
        <source>Ocorreu um erro interno</source>
        <translation>Se produjo un error interno</translation>
    </message>
    <message>
        <source>A URL é inválida</source>
        <translation>La URL no es válida</translation>
    </message>
    <message>
        <source>O esquema da URL não foi reconhecido ou não é suportado</source>
        <translation>El esquema de la URL no fue reconocido o no es compatible</translation>
    </message>
    <message>
        <source>Não foi possível resolver o nome do servidor</source>
        <translation>No fue posible resolver el nombre del servidor</translation>
    </message>
    <message>
        <source>A operação foi cancelada</source>
        <translation>La operación fue cancelada</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer conexão com o servidor</source>
        <translation>No fue posible establecer conexión con el servidor</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi encerrada de forma anormal</source>
        <translation>La conexión con el servidor se cerró de forma anormal</translation>
    </message>
    <message>
        <source>O servidor retornou uma resposta inválida ou não reconhecida</source>
        <translation>El servidor devolvió una respuesta no válida o no reconocida</translation>
    </message>
    <message>
        <source>O redirecionamento falhou</source>
        <translation>La redirección falló</translation>
    </message>
    <message>
        <source>Ocorreu uma falha de segurança no canal seguro</source>
        <translation>Se produjo una falla de seguridad en el canal seguro</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Erro insAudioYmr</source>
        <translation>Error en insAudioYmr</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoYmr</source>
        <translation>Error en insPontoReferenciaEmbarcadoYmr</translation>
    </message>
    <message>
        <source>Erro limparAudioYmr</source>
        <translation>Error en limparAudioYmr</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosYmr</source>
        <translation>Error en limparPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Error en insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Error en limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro insMacroKx71Atual</source>
        <translation>Error en insMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroKx71</source>
        <translation>Error en insSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroKx71</source>
        <translation>Error en limparSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroWrp8</source>
        <translation>Error en inserirLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroWrp8</source>
        <translation>Error en inserirDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroWrp8</source>
        <translation>Error en apagarLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroWrp8</source>
        <translation>Error en apagarDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation>Error en insFilial</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Error en limparFiliais</translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation>Error en insGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Error en limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getAudioYmr</source>
        <translation>Error en getAudioYmr</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosYmr</source>
        <translation>Error en getPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro getMacroKx71Atual</source>
        <translation>Error en getMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro getLayoutMacroWrp8</source>
        <translation>Error en getLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro getDetalheMacroWrp8</source>
        <translation>Error en getDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Error al recuperar el nombre del conductor</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Error en getFiliais</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Error en getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Error en getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Error en getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBIDO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINHIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VÁLIDO</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVÁLIDO</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>VIOLADO</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Erro getClienteGrupoMotorista</source>
        <translation>Error en getClienteGrupoMotorista</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>todas as cameras, </source>
        <translation>todas las cámaras, </translation>
    </message>
    <message>
        <source>camera </source>
        <translation>cámara </translation>
    </message>
    <message>
        <source> enviar imediatamente</source>
        <translation> enviar inmediatamente</translation>
    </message>
    <message>
        <source> nao enviar imediatamente</source>
        <translation> no enviar inmediatamente</translation>
    </message>
    <message>
        <source>_E_</source>
        <comment>joins the items of an alert rule</comment>
        <translation>_Y_</translation>
    </message>
    <message>
        <source>código %1 desconhecido</source>
        <translation>código %1 desconocido</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Comando de login</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Comando de bloqueo</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Comando de desbloqueo</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Comando de clientes</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Comando de solicitar posición</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Comando de actuadores</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Comando de actuador</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Comando de pausar GPRS</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Comando de texto para el teclado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Comando de tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Comando de enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Comando de informe de posiciones</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Comando de rastreo</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Comando de insertar alerta</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Comando de eliminar alerta</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Comando de actualizar alerta</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Comando de alertas</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Comando de asociación de alertas</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Comando de inserción de ruta</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Comando de actualizar ruta</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Comando de eliminar ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Comando de solicitud de rutas</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Comando de solicitud de puntos de la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Comando de insertar ruta de vehículo</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Comando de duplicar ruta</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Comando de obtener puntos para la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Comando de insertar área</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Comando de actualizar área</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Comando de eliminar área</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Comando de solicitud de puntos del área</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Comando de actualizar ocurrencia</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Comando de insertar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Comando de actualizar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Comando de eliminar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Comando de solicitud de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Comando de solicitud de ocurrencias pendientes</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Comando de insertar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Comando de eliminar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Comando de solicitud de grupos</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Comando de solicitud de puntos del grupo</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Comando de embarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Comando de desembarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Comando de fin de operación</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado Kx61</source>
        <translation>Comando de insertar layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado Kx61</source>
        <translation>Comando de eliminar layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Comando de solicitud de layout de teclado</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Comando de solicitud de detalles del layout del teclado</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado Kx61</source>
        <translation>Comando de embarcar layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Comando de insertar nota</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Comando de solicitud de notas</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Comando de insertar login</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Comando de cambiar contraseña</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Comando de eliminar login</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Comando de solicitud de logins</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Comando de solicitud de detalles del login</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Comando de solicitud de layout actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Comando de solicitud de últimos comandos</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Comando de modificar login</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Comando de asociación de login a vehículo</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Comando de solicitud de comandos cancelados</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Comando de cancelar comando</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Comando de solicitud de comandos pendientes</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Comando de tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Comando de desactivar tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Comando de velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Comando de desactivar velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Comando de activar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Comando de desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Comando de solicitud de informe de mensajes</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens Kx61</source>
        <translation>Comando de solicitud de mensajes Kx61</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Comando de solicitud de informe de operación</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Comando de solicitud de informe de logins en línea</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Comando de solicitud de grupo actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Comando de solicitud de informes (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Comando de solicitud de informe (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Comando de solicitud de reporte</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Comando de insertar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Comando de eliminar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Comando de solicitud de acciones embarcadas</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Comando de solicitud de detalles de acción embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Comando de solicitud de acción embarcada actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Comando de desembarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Comando de embarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de contra-senha Kx61</source>
        <translation>Comando de contraclave Kx61</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Comando de limpiar GPS</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Comando de invertir salida</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Comando de transmitir con encendido apagado</translation>
    </message>
    <message>
        <source>Comando de inserir Layout Zolb</source>
        <translation>Comando de insertar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de excluir Layout Zolb</source>
        <translation>Comando de eliminar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb</source>
        <translation>Comando de solicitud de layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout Zolb</source>
        <translation>Comando de solicitud de detalle de layout Zolb</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout Zolb</source>
        <translation>Comando de embarcar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro Zolb</source>
        <translation>Comando de enviar Formulario Macro Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb atual</source>
        <translation>Comando de solicitud de layout Zolb actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout Zolb</source>
        <translation>Comando de desembarcar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Comando de solicitud de imagen del mapa</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Comando de solicitud de dirección</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Comando de inhibición de sensor</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Comando para configurar el intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Comando de insertar información</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Comando de insertar layout AVL</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Comando de eliminar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>Comando de solicitud de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>Comando de solicitud de detalle de layout AVL</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Comando de embarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Comando de desembarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Comando de solicitud de layout AVL actual</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Comando de enviar formulario de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Comando de solicitud de informes</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Comando de solicitud de informe</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Solicitud de tiempo de vencimiento de comandos</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Definición del tiempo de vencimiento de comandos</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Inserción de grupo de comandos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Eliminación de grupo de comandos</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Solicitud de grupos de comandos</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Aplicar grupo de comandos</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Lista de dispositivos inhibidos</translation>
    </message>
    <message>
        <source>Inserção de macro Kx71</source>
        <translation>Inserción de macro Kx71</translation>
    </message>
    <message>
        <source>Exclusão de macro Kx71</source>
        <translation>Eliminación de macro Kx71</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro Kx71</source>
        <translation>Solicitud de lista de macros Kx71</translation>
    </message>
    <message>
        <source>Detalhes de macro Kx71</source>
        <translation>Detalles de macro Kx71</translation>
    </message>
    <message>
        <source>Inserção de layout de macro Kx71</source>
        <translation>Inserción de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro Kx71</source>
        <translation>Eliminación de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro Kx71</source>
        <translation>Solicitud de lista de layouts de macro Kx71</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro Kx71</source>
        <translation>Detalles de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Embarcar layout de macro Kx71</source>
        <translation>Embarcar layout de macro Kx71</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro Kx71</source>
        <translation>Desembarcar layout de macro Kx71</translation>
    </message>
    <message>
        <source>Layout de macro Kx71 atual</source>
        <translation>Layout de macro Kx71 actual</translation>
    </message>
    <message>
        <source>Enviar formulário de macro Kx71</source>
        <translation>Enviar formulario de macro Kx71</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Inserir alerta Ymr</source>
        <translation>Insertar alerta Ymr</translation>
    </message>
    <message>
        <source>Excluir alerta Ymr</source>
        <translation>Eliminar alerta Ymr</translation>
    </message>
    <message>
        <source>Atualizar alerta Ymr</source>
        <translation>Actualizar alerta Ymr</translation>
    </message>
    <message>
        <source>Associar alerta Ymr</source>
        <translation>Asociar alerta Ymr</translation>
    </message>
    <message>
        <source>Lista de alertas Ymr</source>
        <translation>Lista de alertas Ymr</translation>
    </message>
    <message>
        <source>Lista de associação de alertas Ymr</source>
        <translation>Lista de asociación de alertas Ymr</translation>
    </message>
    <message>
        <source>Mensagens Kx71</source>
        <translation>Mensajes Kx71</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Comando de tiempo de envío de posiciones con encendido apagado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Comando de tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Comando de ajuste del horómetro</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Comando de ajuste del odómetro</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada Ymr</source>
        <translation>Inserción de acción embarcada Ymr</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada Ymr</source>
        <translation>Eliminar acción embarcada Ymr</translation>
    </message>
    <message>
        <source>Ação embarcada Qb900</source>
        <translation>Acción embarcada Qb900</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada Ymr</source>
        <translation>Detalle de la acción embarcada Ymr</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr atual</source>
        <translation>Acción embarcada Ymr actual</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas Ymr</source>
        <translation>Desembarcar layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas Ymr</source>
        <translation>Embarcar layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas Ymr</source>
        <translation>Inserción de layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas Ymr</source>
        <translation>Eliminar layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr</source>
        <translation>Layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr atual</source>
        <translation>Layout de acciones embarcadas Ymr actual</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas Ymr</source>
        <translation>Detalles del layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr</source>
        <translation>Comando de solicitud de las áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas Ymr</source>
        <translation>Comando de inserción o actualización de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área Ymr</source>
        <translation>Comando de eliminación de un área Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas Ymr</source>
        <translation>Comando de solicitud de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas Ymr</source>
        <translation>Comando de inserción de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr de um grupo</source>
        <translation>Comando de solicitud de las áreas Ymr de un grupo</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas Ymr</source>
        <translation>Comando de embarque de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas Ymr</source>
        <translation>Comando de desembarque de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Comando de eliminación de un registro de conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Comando de solicitud de la lista de conductores registrados</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Comando de solicitud del grupo de conductores registrados en el sistema</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima Ymr</source>
        <translation>Comando de velocidad máxima Ymr</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima Ymr</source>
        <translation>Comando de configurar tiempo de análisis para velocidad máxima Ymr</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima Ymr</source>
        <translation>Comando de velocidad mínima Ymr</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima Ymr</source>
        <translation>Comando de configurar tiempo de análisis para velocidad mínima Ymr</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio Ymr</source>
        <translation>Comando de disparo de audio Ymr</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Comando de modo seguro de entradas</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Comando para visualizar la contraseña del conductor</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Comando para obtener el layout del grupo de puntos actual</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Kx71</source>
        <translation>Comando de carga de secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Comando de carga de secuencia de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Comando para obtener la lista de conductores embarcados para un vehículo.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Comando de restablecer la alarma borrando el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Comando de restablecer la alarma manteniendo el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Comando para configurar la contraseña de coacción.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas Ymr.</source>
        <translation>Comando para obtener la lista de configuración de los grupos de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas Ymr.</source>
        <translation>Comando para insertar la configuración del grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas Ymr.</source>
        <translation>Comando para obtener los layouts de los grupos de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas Ymr.</source>
        <translation>Comando para obtener los detalles de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas Ymr.</source>
        <translation>Comando para eliminar un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para insertar un layout de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para embarcar un layout de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para desembarcar un layout de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Comando de envío de log de desconexión</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Comando para configurar un permiso especial</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Comando para insertar el punto de referencia de una ocurrencia</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Kx71</source>
        <translation>Comando para obtener la lista de secuencias de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Kx71</source>
        <translation>Comando para obtener los detalles de la secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Kx71</source>
        <translation>Comando para eliminar una secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Kx71</source>
        <translation>Comando para embarcar una secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Kx71</source>
        <translation>Comando para desembarcar una secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Comando para cambiar la ruta en operación</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Dlv</source>
        <translation>Comando de insertar alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Dlv</source>
        <translation>Comando de eliminar alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Dlv</source>
        <translation>Comando de actualizar alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de alertas Dlv/Fenn-300</source>
        <translation>Comando de alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Dlv/Fenn-300</source>
        <translation>Comando de asociación de alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Vuzer</source>
        <translation>Comando de insertar alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Vuzer</source>
        <translation>Comando de eliminar alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Vuzer</source>
        <translation>Comando de actualizar alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de alertas Vuzer</source>
        <translation>Comando de alertas Vuzer</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vuzer</source>
        <translation>Comando de asociación de alertas Vuzer</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Comando para insertar o actualizar un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Comando de solicitud de datos de un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Comando de solicitud de la lista de conductores</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Comando para obtener las últimas contraseñas del conductor predeterminado del vehículo.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Horvalinta</source>
        <translation>Comando de insertar alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Horvalinta</source>
        <translation>Comando de eliminar alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Horvalinta</source>
        <translation>Comando de actualizar alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Horvalinta</source>
        <translation>Comando de asociación de alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de alertas Horvalinta</source>
        <translation>Comando de alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Melqurda Light</source>
        <translation>Comando de insertar alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Melqurda Light</source>
        <translation>Comando de eliminar alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Melqurda Light</source>
        <translation>Comando de actualizar alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Melqurda Light</source>
        <translation>Comando de asociación de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de alertas Melqurda Light</source>
        <translation>Comando de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Comando de definir prueba de pánico para vehículo ejecutado con éxito</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Vorlak Caminhoneiro</source>
        <translation>Comando de insertar alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Vorlak Caminhoneiro</source>
        <translation>Comando de eliminar alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Vorlak Caminhoneiro</source>
        <translation>Comando de actualizar alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vorlak Caminhoneiro</source>
        <translation>Comando de asociación de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de alertas Vorlak Caminhoneiro</source>
        <translation>Comando de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Layout Wrp8 Embarcado com Sucesso</source>
        <translation>Layout Wrp8 embarcado con éxito</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Comando de clientes frame</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Perfil guardado con éxito.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Actualización realizada con éxito</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Perfil eliminado con éxito</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Embarque de layout de guía de ruta hablada enviado</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Desembarque de layout de guía de ruta hablada enviado</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notificación completada con éxito</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Comando de solicitud de áreas</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Error al cargar las áreas circulares</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Eliminar área circular</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Autenticar áreas en línea</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Comando de insertar área con descripción</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Comando de insertar área circular</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Comando para obtener la configuración del login del usuario</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Obtener justificación</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Actualizar justificación</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Borrar justificación</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Lista de macros para mantenimiento de fichajes</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Inserción manual de macro</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Eliminación manual de macro</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Obtener frase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Actualizar frase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Borrar frase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Comando para buscar el valor del área mínima</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Comando para buscar rutas</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Comando para eliminar una ruta</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Comando para insertar/modificar una ruta</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Comando de token de video de ocurrencia</translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Respuesta de comando no definida</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>La versión actual del software ya no se acepta. Por favor, actualice a la versión </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Não foi possí­vel fazer a conexão. Tente novamente.</source>
        <translation>No fue posible establecer la conexión. Intente nuevamente.</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Obteniendo datos: Clientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Obteniendo datos: Actuadores</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Obteniendo datos: Vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Obteniendo datos: últimas posiciones de los vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Obteniendo datos: Ocurrencias pendientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Obteniendo datos: Registro de informes</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Comando vencido</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Layout actual</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Comando de vehículos</translation>
    </message>
    <message>
        <source>Comando last veí­culos</source>
        <translation>Comando last de vehículos</translation>
    </message>
    <message>
        <source>Comando mascaramento de saí­das</source>
        <translation>Comando de enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos</source>
        <translation>Comando de asociar alerta a vehículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de veí­culos na rota</source>
        <translation>Comando de solicitud de vehículos en la ruta</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação</source>
        <translation>Comando de inicio de operación</translation>
    </message>
    <message>
        <source>Comando de associar login a veí­culos</source>
        <translation>Comando de asociar login a vehículos</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saí­das</source>
        <translation>Comando de modo seguro de salidas</translation>
    </message>
    <message>
        <source>Comando de veí­culos gerenciadora</source>
        <translation>Comando de vehículos de la gestora de riesgo</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação sequenciamento macro</source>
        <translation>Comando de inicio de operación de secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Dlv</source>
        <translation>Comando de asociar alerta a vehículos Dlv</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Vuzer</source>
        <translation>Comando de asociar alerta a vehículos Vuzer</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Acción embarcada actual</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Insertar login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error al insertar el login.</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error al realizar la asociación.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Asociar vehículos con el grupo</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Asociar grupos de vehículos con el login</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Error de asignación de memoria. Intentando cargar %1 bytes.</translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation>Última imagen</translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation>Error al obtener la última imagen.</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Imagen del mapa</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error al obtener la imagen del mapa.</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>No hay ningún layout AVL embarcado.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Grupo actual</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>No hay ningún grupo de puntos de referencia embarcado.</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation>Error de asignación de memoria. Intentando cargar %1 bytes para la descompresión.</translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Guardar el informe en un archivo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>Ocurrió un error al escribir el archivo:</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Archivo guardado en </translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>¡No se pudo guardar el archivo! ¿Desea intentarlo nuevamente?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Nenhuma Ação Embarcada.</source>
        <translation>Ninguna acción embarcada.</translation>
    </message>
    <message>
        <source>Nenhum layout de teclado embarcado.</source>
        <translation>Ningún layout de teclado embarcado.</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>El driver sqlite no está disponible.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error al intentar abrir la base en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Error
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error al poblar la tabla timezone</translation>
    </message>
    <message>
        <source>Erro ao finalizar a transação na base local. Os dados não foram gravados.
Detalhes: </source>
        <translation>Error al finalizar la transacción en la base local. Los datos no se guardaron.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Error al crear índices en la base local.
Detalles: </translation>
    </message>
    <message>
        <source>a tabela não pertence à base local.</source>
        <translation>la tabla no pertenece a la base local.</translation>
    </message>
    <message>
        <source>Erro ao excluir a tabela %1.
Detalhes: </source>
        <translation>Error al eliminar la tabla %1.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al modificar datos en la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_acao_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_qb900.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla acao_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_qb900.
Detalhes: </source>
        <translation>No se pudo eliminar de acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla layout_acao_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>No se pudo eliminar el evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>No se pudo eliminar de evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla eventos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta Eventos_veículos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; ou o grupo &quot;%2&quot; não é um número.</source>
        <translation>el id &quot;%1&quot; o el grupo &quot;%2&quot; no es un número.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; não é um número.</source>
        <translation>el id &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla idioma.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla JUSTIFICATIVA.
Detalles: </translation>
    </message>
    <message>
        <source>%1 ids para %2 textos.</source>
        <translation>%1 ids para %2 textos.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela justificativa.
Detalhes: </source>
        <translation>Error al limpiar la tabla justificativa.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Error al verificar si existe un punto de referencia embarcado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si hay pánico.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la columna veivideovigilancia de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Error al limpiar la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Error al limpiar la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al limpiar la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al limpiar la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioYmr.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla audioYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioYmr.
Detalhes: </source>
        <translation>Error al limpiar la tabla audioYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontosReferenciaEmbarcadosYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontosReferenciaEmbarcadosYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_ymr.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla circular.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_ymr.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a rota.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela rota.
Detalhes: </source>
        <translation>Error al actualizar datos en la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de area.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o grupo_comando.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_ymr.
Detalhes: </source>
        <translation>Error al limpiar la tabla area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Error al limpiar la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_ymr.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[eliminado]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioYmr.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla audioYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontosReferenciaEmbarcadosYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>No se pudo actualizar el login en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>No se pudo eliminar el login.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>No se pudo eliminar de login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Error al limpiar la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Error al limpiar la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Error al limpiar la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al limpiar la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al limpiar la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla logins.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al limpiar la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al limpiar la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar conductores de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar el conductor de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Error al limpiar la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al limpiar la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source> - Grupo Excluído</source>
        <translation> - Grupo eliminado</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error al limpiar la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>No se pudo actualizar la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>No se pudo eliminar la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>No se pudieron eliminar las ocurrencias del vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>No se pudo actualizar el estado de video de la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si fue visualizada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia en getOcorrencias.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para el resumen.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasNaoVisualizadas.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasResumoFiltro.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>identificador de veículo inválido: %1</source>
        <translation>identificador de vehículo inválido: %1</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio_posicoes
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error al limpiar la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Punto Ref. Emb.</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temp. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela </source>
        <translation>Error al crear la tabla </translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla detalhe_macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_macro_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error al insertar/eliminar datos en la tabla macro_teclado_kx71_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_kx71_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de detalhe_macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>No se pudo eliminar de la macro relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>No se pudo eliminar de la macro principal relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_macro_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de sequenciamento_macros.
Detalhes: </source>
        <translation>No se pudo eliminar de sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla detalhe_macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_macro_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_kx71_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter mtkxtmttoid da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener mtkxtmttoid de la tabla macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>No se pudo eliminar el cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>No se pudo eliminar el vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Error al insertar datos en la tabla atuador
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla atuador.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em contarOcorrenciasPorVeiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia en contarOcorrenciasPorVeiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio.
Detalhes: </source>
        <translation>Error al limpiar la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Error al limpiar la tabla %1.
Detalles: </translation>
    </message>
</context>
<context>
    <name>dlgAreaYmr</name>
    <message>
        <source>Salvar área Ymr</source>
        <translation>Guardar área Ymr</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitud sup. izq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitud sup. izq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitud inf. der.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitud inf. der.:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitud central:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Longitud central:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Alto (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Ancho (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Ingrese abajo el texto a buscar:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Layout de puntos:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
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
    <name>dlgCadAcaoEmbarcadaDetalheQb900</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Ítems de análisis</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Tiempo de activación:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logueado</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Relogin</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Deslogueado</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Coacción</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Maniobra</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operación:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Entrar en operación</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Salir de operación</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Estar en operación</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Identificación del conductor:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Hora inicial:</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>Hora final:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation>Desenganche:</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>En modo seguro</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Cambio de modo</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Sensor de puerta del conductor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Sirena:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Sensor de puertas:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Sensor de puerta del acompañante:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Sensor de caja de carga:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Sensor trasero de caja de carga:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Balizas:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Traba de quinta rueda:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Sensor lateral de caja de carga:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Traba de caja de carga:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Traba lateral de caja de carga:</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Traba trasera de caja de carga:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Bloqueo:</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Área/Punto/Cerca</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Grupo de puntos:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Cerca de ruta:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Ruta inversa</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Ruta de escape</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Falla de presión de aceite</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Encendido sin motor en marcha</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Exceso de revoluciones</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Embrague</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Exceso de ralentí</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Falla de temperatura del refrigerante</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Punto muerto en movimiento</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Exceso de velocidad</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Tensión del alternador</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Limpiaparabrisas:</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>Inversión de estado</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Freno motor:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Caja de cambios:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Motor en marcha:</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Cambiar configuración</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Poner a cero contadores de acciones</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Ejecutar acciones al final</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Máxima urbana (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Máxima urbana con lluvia (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Máxima en ruta (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Máxima en ruta con lluvia (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Cambiar tiempo de posicionamiento</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Con encendido, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Sin encendido, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Con encendido, satelital (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Sin encendido, satelital (s):</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Delta de telemetría:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Iniciar y cerrar</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urbano/Ruta:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urbano</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Sensor de caja de carga:</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicación con el conductor</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Disparar audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Control de cámaras</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Control de imagen:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Solicitar imagen y grabar</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Solicitar imagen, grabar y enviar por GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Cámara 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Cámara 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Cámara 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Intervalo de imágenes (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Cantidad de imágenes:</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaQb900</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadAreaYmr</name>
    <message>
        <source>Cadastro de Áreas Ymr</source>
        <translation>Registro de áreas Ymr</translation>
    </message>
    <message>
        <source>Lista de áreas Ymr:</source>
        <translation>Lista de áreas Ymr:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Quitar del mapa</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasYMR</name>
    <message>
        <source>Cadastro de Grupo de áreas Ymr embarcadas</source>
        <translation>Registro de grupos de áreas Ymr embarcadas</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas Ymr embarcadas:</source>
        <translation>Lista de grupos de áreas Ymr embarcadas:</translation>
    </message>
    <message>
        <source>Áreas Ymr fora do grupo:</source>
        <translation>Áreas Ymr fuera del grupo:</translation>
    </message>
    <message>
        <source>Áreas Ymr dentro do grupo:</source>
        <translation>Áreas Ymr dentro del grupo:</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation>Grupos de vehículos:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Vehículos disponibles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Vehículos vinculados</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaQb900</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Layouts de acciones:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Ações embarcadas:</source>
        <translation>Acciones embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroKx71</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Melqurda</source>
        <translation>Función disponible para clases Melqurda</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Próx. macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Enviar pantalla</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>F&amp;0</source>
        <translation>F&amp;0</translation>
    </message>
    <message>
        <source>F&amp;1</source>
        <translation>F&amp;1</translation>
    </message>
    <message>
        <source>F&amp;2</source>
        <translation>F&amp;2</translation>
    </message>
    <message>
        <source>F&amp;3</source>
        <translation>F&amp;3</translation>
    </message>
    <message>
        <source>F&amp;4</source>
        <translation>F&amp;4</translation>
    </message>
    <message>
        <source>F&amp;5</source>
        <translation>F&amp;5</translation>
    </message>
    <message>
        <source>F&amp;6</source>
        <translation>F&amp;6</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Limpiar macro</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Contenido de la macro:</translation>
    </message>
    <message>
        <source>Lista de layouts de macros Kx71:</source>
        <translation>Lista de layouts de macros Kx71:</translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Lista de logins:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filtro de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Vehículos no permitidos:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation>Filtro de vehículos permitidos</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Vehículos permitidos:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filtro de grupos de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filtro de grupos de vehículos permitidos</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
</context>
<context>
    <name>dlgCadLoginDetalhe</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Datos del login</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation>Registro de login</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Registro de alertas</translation>
    </message>
    <message>
        <source>Cadastro de layout Kx61</source>
        <translation>Registro de layout Kx61</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Registro de grupos de puntos</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Registro de acciones embarcadas</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Ventana de alertas</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Registro de rutas</translation>
    </message>
    <message>
        <source>Cadastro de layout Zolb</source>
        <translation>Registro de layout Zolb</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>Registro de layout AVL</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Registro de grupos de comandos</translation>
    </message>
    <message>
        <source>Cadastro de macros Kx71</source>
        <translation>Registro de macros Kx71</translation>
    </message>
    <message>
        <source>Cadastro de layout Kx71</source>
        <translation>Registro de layout Kx71</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Registro de embarque de conductores</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada Ymr</source>
        <translation>Registro de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada Ymr</source>
        <translation>Registro de layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Cadastro de área Ymr</source>
        <translation>Registro de áreas Ymr</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas Ymr</source>
        <translation>Registro de grupos de áreas Ymr</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Configuración de grupos de puntos</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Registro de layout de grupos de puntos</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Registro de conductores</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas Ymr</source>
        <translation>Configuración de grupos de áreas Ymr</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas Ymr</source>
        <translation>Registro de layout de grupos de áreas Ymr</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Direccionamiento de vehículos</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Registro de secuencias de puntos</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro Kx71</source>
        <translation>Registro de secuencias de macros Kx71</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Agregar secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Eliminar secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Registro de guía de ruta hablada</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Registro de áreas en línea</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout Kx71</source>
        <translation>Bloquear/desbloquear layout Kx71</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Activar/desactivar bloqueo</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Iniciar/finalizar operación</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Insertar nota</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Activar/desactivar actuador</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Texto libre para el teclado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Cambiar tiempo detenido</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Tiempo de análisis para transmisión satelital</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Cambiar velocidad máxima</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Activar/desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibir/desinhibir sensores</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Intervalo de posiciones satelitales</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Ajustar horómetro</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Ajustar odómetro</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Cambiar velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Disparo de audio Ymr</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Establecer contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reiniciar alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reiniciar alarma manteniendo el perfil de seguridad</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Registro de conductores</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Lista de conductores:</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filtro: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroKx71</name>
    <message>
        <source>Sequência de macro Kx71/VorMDT</source>
        <translation>Secuencia de macros Kx71/VorMDT</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Lista de secuenciamiento de macros:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Enviar secuencia</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Lista de vehículos embarcados:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
</context>
<context>
    <name>dlgChatLogin</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>dlgConfig</name>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Elija el estilo de las ventanas:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Configuración de la grilla</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Color de ocurrencia:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>Color sin señal:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>Tiempo de análisis sin señal (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Configuración de sonido</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Pánico:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Ajustar el ancho de las columnas automáticamente</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Ajustar el alto de las filas automáticamente</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restaurar la configuración inicial al salir</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Activar Keep Alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Enviar log de conexión</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta Ymr/Carga/Dlv</source>
        <translation>Habilitar análisis de dispositivos de alertas Ymr/Carga/Dlv</translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation>Ítem de condición</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Ítem de acción</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada Ymr</source>
        <translation>Habilitar análisis de dispositivos de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>Visualizar como</translation>
    </message>
    <message>
        <source>Corvessa</source>
        <translation>Corvessa</translation>
    </message>
    <message>
        <source>Vorlak</source>
        <translation>Vorlak</translation>
    </message>
    <message>
        <source>Brakenvale</source>
        <translation>Brakenvale</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Orden horario de las ocurrencias leídas del servidor</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Más antiguas</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Límite de ocurrencias iguales por vehículo (10 a 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Ocurrencias cargadas en el login</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Últimas</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>horas (máximo 48h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Servidor de mapas</translation>
    </message>
    <message>
        <source>Qandu</source>
        <translation>Qandu</translation>
    </message>
    <message>
        <source>MapServer:</source>
        <translation>MapServer:</translation>
    </message>
    <message>
        <source>Geoportal:</source>
        <translation>Geoportal:</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Vencimiento de comandos</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satelital:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Generar pop-up al recibir una alerta</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Tiempo de actualización de Google:</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Puerto de conexión automático</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Puerto de conexión predeterminado:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>Control de acceso por IP</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation>IP permitidas</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Seleccione los logins permitidos</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Actualiza la vinculación de los logins al perfil.</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Actualizar logins permitidos</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Región e idioma</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Huso horario</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Usar el predeterminado: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>Huso horario del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Elegir otro:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Usar el predeterminado:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>Idioma del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Utilizar proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no QANDU, as configurações só serão efetivas no próximo login.</source>
        <translation>Si ya inició sesión en QANDU, la configuración solo tendrá efecto en el próximo login.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasYmr</name>
    <message>
        <source>Configuração de Áreas Ymr</source>
        <translation>Configuración de áreas Ymr</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Configuración de grupo de puntos</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de conductores</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Filtro de conductores</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de licencia:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Tipo de conductor:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Antigüedad:</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Tipo de login:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Conductores filtrados</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Agregar conductor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Agrega el conductor seleccionado a la lista para embarcar en el vehículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Limpiar lista</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Embarca os motoristas no veículo.</source>
        <translation>Embarca los conductores en el vehículo.</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Desembarca os motoristas do veículo.</source>
        <translation>Desembarca los conductores del vehículo.</translation>
    </message>
</context>
<context>
    <name>dlgLayout</name>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Grupos 1 a 5</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Grupos 6 a 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Grupos 11 a 15</translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasYmr</name>
    <message>
        <source>Layout de Áreas Ymr</source>
        <translation>Layout de áreas Ymr</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas Ymr:</source>
        <translation>Lista de layouts de áreas Ymr:</translation>
    </message>
    <message>
        <source>Adicionar Área Ymr</source>
        <translation>Agregar área Ymr</translation>
    </message>
    <message>
        <source>Copiar áreas Ymr do grupo</source>
        <translation>Copiar áreas Ymr del grupo</translation>
    </message>
    <message>
        <source>Excluir Áreas Ymr Selecionadas</source>
        <translation>Eliminar áreas Ymr seleccionadas</translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Layout de puntos</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Lista de layouts:</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar punto</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copiar puntos del grupo</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Eliminar puntos seleccionados</translation>
    </message>
</context>
<context>
    <name>dlgLog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehículo:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr:</source>
        <translation>Acción embarcada Ymr:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Texto [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulación:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Datos del conductor</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Fecha de contratación:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Documento brasileño</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Tipo de documento:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Licencia de conducir</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>N.º doc.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Celular:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Documento argentino</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>N.º doc. </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Conductor genérico</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation>Cargar &amp;imagen</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Llavero:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Inactivación del conductor</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inactivar conductor</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaYmr</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de ações embarcadas Ymr:</source>
        <translation>Lista de acciones embarcadas Ymr:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Informe de layout actual de grupos de puntos</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Nombre del layout:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del punto</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Nombre del grupo</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Informe de imágenes</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Ingrese la fecha inicial deseada</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Ingrese la fecha final deseada</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Haga clic para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Haga clic para seleccionar posiciones con imágenes</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>Con imágenes</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Haga clic para seleccionar posiciones sin imágenes</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Sin imágenes</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Haga clic para seleccionar la cámara 1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Haga clic para seleccionar la cámara 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Haga clic para seleccionar la cámara 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Haga clic para seleccionar la cámara 4</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Haga clic para seleccionar todas las cámaras</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Limpiar filtro</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Sensores activados</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Informe de conductores embarcados</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Conductores embarcados</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Encendido:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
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
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Flota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehículos:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Veículos selecionados:</source>
        <translation>Vehículos seleccionados:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Carga de secuencia de puntos</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Solo cargar los puntos.</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Layout de puntos:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Patente del vehículo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;* Solo se procesarán los primeros 50 puntos del archivo enviado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Establecer contraseña de coacción</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Contraseña de coacción:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>¡La contraseña no puede ser cero!</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreKx71</name>
    <message>
        <source>Texto Livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroKx71</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Carga de secuencia de macros</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Modelo de equipo:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>No logueado</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Temperatura 1:</source>
        <translation>Temperatura 1:</translation>
    </message>
    <message>
        <source>Temperatura 2:</source>
        <translation>Temperatura 2:</translation>
    </message>
    <message>
        <source>Temperatura 3:</source>
        <translation>Temperatura 3:</translation>
    </message>
    <message>
        <source>Temperatura Digital 1:</source>
        <translation>Temperatura digital 1:</translation>
    </message>
    <message>
        <source>Temperatura Digital 2:</source>
        <translation>Temperatura digital 2:</translation>
    </message>
    <message>
        <source>Temperatura Digital 3:</source>
        <translation>Temperatura digital 3:</translation>
    </message>
    <message>
        <source>Umidade Digital 1:</source>
        <translation>Humedad digital 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Humedad digital 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Humedad digital 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Alerta de pánico</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>CAM1</source>
        <translation>CAM1</translation>
    </message>
    <message>
        <source>CAM2</source>
        <translation>CAM2</translation>
    </message>
    <message>
        <source>CAM3</source>
        <translation>CAM3</translation>
    </message>
    <message>
        <source>CAM4</source>
        <translation>CAM4</translation>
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
        <source>Dados  da posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>Provincia:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Calle:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Punto de referencia cercano:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Seguridad de actuación</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validar contraclave</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Contraclave:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>contraclave</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Pto. ref.:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Operación solicitada</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Desactivar modo seguro para:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Operación solicitada</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Actuar en la salida</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Contraclave</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Contraclave</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reiniciar alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reiniciar alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Quitar seguridad de todas las entradas</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Quitar seguridad de todas las salidas</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Desactivar análisis de acción embarcada</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generar contraclave</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Conductor predeterminado</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Mostrar conductor predeterminado</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Apagar alarma</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Manteniendo la macro actual.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Reiniciando el secuenciamiento.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Liberar seguridad de las entradas</translation>
    </message>
    <message>
        <source>1-</source>
        <translation>1-</translation>
    </message>
    <message>
        <source>2-</source>
        <translation>2-</translation>
    </message>
    <message>
        <source>3-</source>
        <translation>3-</translation>
    </message>
    <message>
        <source>4-</source>
        <translation>4-</translation>
    </message>
    <message>
        <source>5-</source>
        <translation>5-</translation>
    </message>
    <message>
        <source>6-</source>
        <translation>6-</translation>
    </message>
    <message>
        <source>7-</source>
        <translation>7-</translation>
    </message>
    <message>
        <source>8-</source>
        <translation>8-</translation>
    </message>
    <message>
        <source>Liberação de Segurança Solicitada/Liberada </source>
        <translation>Liberación de seguridad solicitada/concedida </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alertas (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Texto libre (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Configuración del módulo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmAreaYmr</name>
    <message>
        <source>Nova area Ymr</source>
        <translation>Nueva área Ymr</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>¡Latitud inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>¡Longitud inválida!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation>Formulario de búsqueda</translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>¡Debe ingresar un texto!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>¡Debe seleccionar un layout de grupo de puntos!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡Debe seleccionar un elemento de la lista!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Registro de acciones embarcadas</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Lista de acciones embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Tiempo de activación (s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Acción%1</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Ninguna alerta seleccionada</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>¡Debe seleccionar una alerta!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Ninguna acción seleccionada</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>¡Debe seleccionar una acción!</translation>
    </message>
    <message>
        <source>O nome ou um dos textos da ação passa de %1 caracteres e não pode ser salvo!</source>
        <translation>¡El nombre o uno de los textos de la acción supera los %1 caracteres y no puede guardarse!</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>Debe seleccionar un vehículo para el embarque</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>¡Debe seleccionar una acción!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>¿Está seguro de que desea embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Ação Embarcada &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar la acción embarcada &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheQb900</name>
    <message>
        <source>Cadastro de Ações Embarcadas - Ymr </source>
        <translation>Registro de acciones embarcadas - Ymr </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Analiza si está dentro</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Analiza si entró</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Analiza si salió</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Analiza si entró en cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Analiza si salió de cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Analiza si está en cualquier punto</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>Envío GPRS o satelital</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>¡Debe ingresar un nombre para la acción!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>¡El valor GPRS con encendido activado debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>¡El valor GPRS con encendido desactivado debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>¡El valor satelital con encendido activado debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>¡El valor satelital con encendido desactivado debe ser mayor o igual a </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> segundos!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>¡Las acciones embarcadas asociadas a una macro deben tener un tiempo de activación igual a 0!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>¿Está seguro de que desea modificar esta acción embarcada?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>¡Debe seleccionar ítems de análisis y acciones para guardar la acción embarcada!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Texto guardado que este editor não lê: será mantido como está.</source>
        <translation>Texto guardado que este editor no lee: se mantendrá tal como está.</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaQb900</name>
    <message>
        <source>Cadastro de Ações Embarcadas - Ymr</source>
        <translation>Registro de acciones embarcadas - Ymr</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>¡Debe seleccionar una acción embarcada!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a ação embarcada &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar la acción embarcada &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de áreas:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Área &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el área &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estas %1 Áreas?
%2</source>
        <translation>¿Está seguro de que desea eliminar estas %1 áreas?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadAreaYmr</name>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione uma área Ymr para editar!</source>
        <translation>¡Seleccione un área Ymr para editar!</translation>
    </message>
    <message>
        <source>Selecione somente uma área Ymr para editar!</source>
        <translation>¡Seleccione solo un área Ymr para editar!</translation>
    </message>
    <message>
        <source>Exibir Área Ymr</source>
        <translation>Mostrar área Ymr</translation>
    </message>
    <message>
        <source>Uma Área Ymr deve ser selecionada!</source>
        <translation>¡Debe seleccionar un área Ymr!</translation>
    </message>
    <message>
        <source>Remover área Ymr</source>
        <translation>Eliminar área Ymr</translation>
    </message>
    <message>
        <source>Uma área Ymr deve ser selecionada!</source>
        <translation>¡Debe seleccionar un área Ymr!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Área Ymr &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el área Ymr &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estas %1 Áreas Ymr?
%2</source>
        <translation>¿Está seguro de que desea eliminar estas %1 áreas Ymr?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Tipo de ausencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Debe completar el campo</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>¡Debe seleccionar el tipo de ausencia!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>¡La fecha final es anterior a la fecha inicial!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>¡Fecha fuera del intervalo de búsqueda!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>¿Realmente desea agregar una justificación de ausencia con la fecha fuera del intervalo seleccionado?
¡Una vez agregada, para verla debe realizar una nueva consulta con el intervalo que desea consultar!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Registro de alertas</translation>
    </message>
</context>
<context>
    <name>frmCadEventoAbstract</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation>Lista de alertas:</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehículos sin la alerta:</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Identificamos una cantidad elevada de alertas. Elimine una o más alertas antes de guardar los cambios.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Identificamos una cantidad elevada de alertas. Elimine una o más alertas e intente guardar nuevamente</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>El valor mínimo para la acción Intervalo de Posiciones Satelital es de 5 minutos</translation>
    </message>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>El valor mínimo para la acción Tiempo de Envío de Posiciones es de 120 segundos (2 minutos)</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Existe item sem valor preenchido.</source>
        <translation>Hay un ítem sin valor completado.</translation>
    </message>
    <message>
        <source>Existe item sem macro selecionada.</source>
        <translation>Hay un ítem sin macro seleccionada.</translation>
    </message>
    <message>
        <source>Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:</source>
        <translation>Estos ítems de la alerta no se pueden mostrar y se eliminarán al guardar:</translation>
    </message>
    <message>
        <source>Deseja salvar mesmo assim?</source>
        <translation>¿Desea guardar de todos modos?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veí­culo.</source>
        <translation>Seleccione al menos un vehículo.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Seleccione una alerta.</translation>
    </message>
    <message>
        <source>Adicionar veí­culo a alerta</source>
        <translation>Agregar vehículo a la alerta</translation>
    </message>
    <message>
        <source>Veí­culo não tem a configuração mí­nima</source>
        <translation>El vehículo no tiene la configuración mínima</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o alerta &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar la alerta &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadEventoDlv</name>
    <message>
        <source>Cadastro de Alertas Dlv/Fenn-300</source>
        <translation>Registro de alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
    <message>
        <source>Limite de 3 alertas atingido.</source>
        <translation>Se alcanzó el límite de 3 alertas.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a 3.</source>
        <translation>Cantidad de alertas superior a 3.</translation>
    </message>
</context>
<context>
    <name>frmCadEventoHorvalinta</name>
    <message>
        <source>Cadastro de Alertas Horvalinta</source>
        <translation>Registro de alertas Horvalinta</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMelqurdaLight</name>
    <message>
        <source>Cadastro de Alertas Melqurda Light</source>
        <translation>Registro de alertas Melqurda Light</translation>
    </message>
</context>
<context>
    <name>frmCadEventoQb900</name>
    <message>
        <source>Cadastro de Alertas - Ymr</source>
        <translation>Registro de alertas - Ymr</translation>
    </message>
</context>
<context>
    <name>frmCadEventoVorlakCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Vorlak Caminhoneiro</source>
        <translation>Registro de alertas Vorlak Caminhoneiro</translation>
    </message>
</context>
<context>
    <name>frmCadEventoVuzer</name>
    <message>
        <source>Cadastro de Alertas Vuzer</source>
        <translation>Registro de alertas Vuzer</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Nombre de la tabla de feriados:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Feriados:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Fecha (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Tabla de feriados - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>Nueva tabla de feriados</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Columna Feriado inválida</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.<byte value="xd"/>
Os caracteres excedentes serão excluí­dos.</source>
        <translation>La columna Feriado no puede contener más de 50 caracteres.<byte value="xd"/>
Los caracteres sobrantes se eliminarán.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>Debe completar el nombre de la tabla de feriados.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Descripción inválida</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Todos los feriados deben tener una descripción.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>La fecha del feriado %1 - %2 es inválida; corríjala antes de continuar.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Frases personalizadas</translation>
    </message>
    <message>
        <source>Lista de Frases:</source>
        <translation>Lista de frases:</translation>
    </message>
    <message>
        <source>Ativas</source>
        <translation>Activas</translation>
    </message>
    <message>
        <source>Inativas</source>
        <translation>Inactivas</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de grupos de conductores</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>Grupo no seleccionado</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>¡Debe seleccionar un grupo para editar!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>¡Debe seleccionar un grupo para eliminar!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Registro de grupos de puntos embarcados</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Lista de grupos de puntos embarcados:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Puntos fuera del grupo:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Puntos en el grupo:</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>¡Agregue al menos un punto al grupo!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Número máximo de puntos de referencia: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Quite algunos puntos.</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Enviar grupo de puntos</translation>
    </message>
    <message>
        <source>&amp;Alvo</source>
        <translation>&amp;Objetivo</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>grupo de puntos</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>¡Debe seleccionar un grupo de puntos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo de pontos &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el grupo de puntos &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasYMR</name>
    <message>
        <source>*novaAreaYmr</source>
        <translation>*nuevaAreaYmr</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas Ymr inválido!</source>
        <translation>¡Nombre de grupo de áreas Ymr inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área Ymr no grupo!</source>
        <translation>¡Agregue al menos un área Ymr al grupo!</translation>
    </message>
    <message>
        <source>Número máximo de áreas Ymr:</source>
        <translation>Cantidad máxima de áreas Ymr:</translation>
    </message>
    <message>
        <source>Remova algumas áreas Ymr.</source>
        <translation>Quite algunas áreas Ymr.</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>Debe seleccionar un vehículo para el embarque</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas Ymr!</source>
        <translation>¡Es necesario seleccionar un grupo de áreas Ymr!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas Ymr do grupo</source>
        <translation>¿Está seguro de que desea embarcar las áreas Ymr del grupo</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>Debe seleccionar un vehículo para el desembarque</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas Ymr do veículo</source>
        <translation>¿Está seguro de que desea desembarcar las áreas Ymr del vehículo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo de áreas Ymr &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el grupo de áreas Ymr &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Registro de grupos de comandos</translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Lista de grupos de comandos:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Aplicar</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Executar o iní­cio de operação</source>
        <translation>Ejecutar el inicio de operación</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>¡Es necesario seleccionar un grupo de comandos!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado!</source>
        <translation>¡Debe seleccionar un vehículo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veículo %2?</source>
        <translation>¿Está seguro de que desea aplicar &quot;%1&quot; al vehículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de comandos &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el grupo de comandos &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de grupos de conductores</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Debe completar el campo</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>¡Debe indicar el cliente!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>¡El campo no puede estar en blanco!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>¡Debe ingresar el nombre del grupo de conductores!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Eliminar grupo de conductores</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>¿Está seguro de que desea eliminar el grupo de conductores?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Tablas de feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation>¿Desea eliminar la tabla de feriados &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;Excluí­da&quot; com Sucesso!</source>
        <translation>¡Tabla de feriados eliminada con éxito!</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;Salva&quot; com Sucesso!</source>
        <translation>¡Tabla de feriados guardada con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoMembros</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 membro(s) do grupo não constam da lista e serão retirados do grupo ao salvar. Deseja salvar assim mesmo?</source>
        <translation>%1 miembro(s) del grupo no figuran en la lista y se quitarán del grupo al guardar. ¿Desea guardar de todos modos?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Regra Ativa</source>
        <translation>Regla activa</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de conducción - Reglas</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation>Opción disponible solo para usuarios de tipo &apos;Cliente&apos;.</translation>
    </message>
    <message>
        <source>Consultar</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation>La regla &apos;Predeterminada&apos; no puede eliminarse.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>¡No está permitido eliminar una regla activa!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>Esta jornada tiene conductores vinculados, que serán migrados a DEFAULT (Lei 13.103). ¿Está seguro de que desea eliminar esta jornada?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;</source>
        <translation>¿Realmente desea eliminar la regla: &apos;</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Cambiar regla</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;</source>
        <translation>¿Desea cambiar la regla activa a la regla: &apos;</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Registro de grupos de vehículos.</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Vehículos vinculados: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Vehículos disponibles: %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Registro de grupo</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Ingrese el nombre del grupo:</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Por favor, ingrese un nombre para el grupo.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Por favor, ingrese un nombre sin caracteres especiales</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>El nombre supera el límite de 255 caracteres; intente nuevamente.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Por favor, ingrese un nombre.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>El grupo que desea eliminar está siendo utilizado por otro login. ¿Confirma la eliminación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>¿Está seguro de que desea eliminar este grupo?</translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>
            <numerusform>¿Está seguro de que desea agregar %1 vehículo?</numerusform>
            <numerusform>¿Está seguro de que desea agregar %1 vehículos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>
            <numerusform>¿Está seguro de que desea quitar %1 vehículo?</numerusform>
            <numerusform>¿Está seguro de que desea quitar %1 vehículos?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de justificaciones</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Datos de la justificación</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>El nombre de la justificación no puede estar vacío</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>El nombre de la justificación ya está en uso</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de justificaciones</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Lista de justificaciones:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaQb900</name>
    <message>
        <source>Recurso disponível para
classes Melqurda.</source>
        <translation>Función disponible para
clases Melqurda.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - Ymr</source>
        <translation>Registro de layouts de acciones embarcadas - Ymr</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Para el embarque de layout de acciones embarcadas es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo &quot;%2&quot;?</source>
        <translation>¿Está seguro de que desea embarcar &quot;%1&quot; en el vehículo &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>Nuevo layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>O nome do layout não pode ser vazio!</source>
        <translation>¡El nombre del layout no puede estar vacío!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea modificar el layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el layout de acciones embarcadas &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>¡El layout debe contener al menos una acción embarcada!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>¿Está seguro de que desea quitar esta acción embarcada?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>Registro de layouts AVL</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>Lista de layouts AVL:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>¿Está seguro de que desea desembarcar el layout del vehículo</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Desembarcar layout AVL</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Cadastro de Layout de Macro Zolb</source>
        <translation>Registro de layouts de macro Zolb</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro Zolb:</source>
        <translation>Lista de layouts de macro Zolb:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Inicio de viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Pernocte</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Reinicio de viaje</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: </source>
        <translation>Macro con nombre repetido: </translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>¿Está seguro de que desea embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroKx71</name>
    <message>
        <source>Cadastro de Layout de Macro Kx71</source>
        <translation>Registro de layouts de macro Kx71</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Melqurda.</source>
        <translation>Función disponible para clases Melqurda.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Deseja %1 o layout </source>
        <translation>¿Desea %1 el layout </translation>
    </message>
    <message>
        <source>DESBLOQUEAR</source>
        <translation>DESBLOQUEAR</translation>
    </message>
    <message>
        <source>BLOQUEAR</source>
        <translation>BLOQUEAR</translation>
    </message>
    <message>
        <source>Esta ação %3 qualquer alteração no layout</source>
        <translation>Esta acción %3 cualquier cambio en el layout</translation>
    </message>
    <message>
        <source>PERMITIRÁ</source>
        <translation>PERMITIRÁ</translation>
    </message>
    <message>
        <source>IMPEDIRÁ</source>
        <translation>IMPEDIRÁ</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Bloquear</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>¡Es necesario modificar el layout antes de volver a cargarlo en este vehículo!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Para el embarque de layout de macros es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>¿Está seguro de que desea embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>¿Realmente desea eliminar la macro asociada al botón </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>No se pudo limpiar la macro asociada al botón </translation>
    </message>
    <message>
        <source>Macro Kx71</source>
        <translation>Macro Kx71</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>¡No es posible cambiar una macro que se está usando como próxima macro!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Ingrese el nombre de la función. (Hasta tres caracteres)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Elija una macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>El nombre de la función ya existe.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>¿Está seguro de que desea quitar la raíz seleccionada?</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Atajo inválido. Elija un valor entre 0 y 255.</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Atajo ya existente en este layout.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea cancelar el layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation>INICIO DE VIAJE</translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation>FIN DE VIAJE</translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation>REINICIO DE VIAJE</translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation>PERNOCTE</translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation>ACCIDENTE EN LA RUTA</translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation>ACCIDENTE CON VEHICULOS</translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation>CONFIRMAR PEDIDO DE COMUNICACION</translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation>ACEPTAR MENSAJE</translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation>RECHAZAR MENSAJE</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Registro de layouts de teclado</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Lista de layouts de teclado:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Mensajes:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Fallas:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preconfigurada:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Grupos de vehículos no permitidos:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Grupos de vehículos permitidos:</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>¡Debe seleccionar un login!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o login &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el login &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLoginDetalhe</name>
    <message>
        <source>(senha atual)</source>
        <translation>(contraseña actual)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Login inválido</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>¡Contraseña inválida!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroKx71</name>
    <message>
        <source>Lista de macros Kx71:</source>
        <translation>Lista de macros Kx71:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Cadastro de Macro Kx71</source>
        <translation>Registro de macros Kx71</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a macro &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar la macro &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>O motorista </source>
        <translation>El conductor </translation>
    </message>
    <message>
        <source> possui a senha </source>
        <translation> tiene la contraseña </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</source>
        <translation>Registra un conductor a partir de los datos del conductor seleccionado.
 ¡Es necesario vincularlo a un cliente distinto del cliente del conductor de origen!</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Conductor genérico</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Conductor no seleccionado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>¡Debe seleccionar un conductor para editar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>¡Debe seleccionar un conductor para duplicar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe indicar el conductor!</translation>
    </message>
    <message>
        <source>Excluir Motorista</source>
        <translation>Eliminar conductor</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Mostrar contraseña del conductor</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o cadastro do motorista &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el registro del conductor &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>E&amp;xibir no mapa</source>
        <translation>&amp;Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Lista de puntos de referencia:</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>¡Seleccione un punto para editar!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>¡Seleccione solo un punto para editar!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o ponto &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el punto &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estes %1 pontos?
%2</source>
        <translation>¿Está seguro de que desea eliminar estos %1 puntos?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Coordenada inválida no marcador &quot;%1&quot;: %2, %3</source>
        <translation>Coordenada inválida en el marcador &quot;%1&quot;: %2, %3</translation>
    </message>
    <message>
        <source>Rotas não enviadas ao servidor:</source>
        <translation>Rutas no enviadas al servidor:</translation>
    </message>
    <message>
        <source>As demais rotas foram enviadas ao servidor.</source>
        <translation>Las demás rutas fueron enviadas al servidor.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>¡Información enviada al servidor!</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Registro de rutas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Mostrar en el &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Quitar rutas del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Importar y trazar...</translation>
    </message>
    <message>
        <source>&amp;Importar várias...</source>
        <translation>Importar &amp;varias...</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation>Lista de rutas:</translation>
    </message>
    <message>
        <source> Raio: </source>
        <translation> Radio: </translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Error en la importación</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>Archivos KML (*.kml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Error al leer el archivo: %1</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML: %1</source>
        <translation>Error al leer el archivo KML: %1</translation>
    </message>
    <message>
        <source>A rota %1 possui %2 pontos; o máximo é %3.</source>
        <translation>La ruta %1 tiene %2 puntos; el máximo es %3.</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada: %1, %2</source>
        <translation>Error al convertir la coordenada: %1, %2</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>¡Archivo KML inválido!</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Ruta sin ninguna coordenada.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>¡Ruta importada con éxito!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Radio de las rutas</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Radio de las rutas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Ruta %1 sin ninguna coordenada.</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>Instrucciones para crear un archivo KML en Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>Google My Maps es una herramienta potente para crear mapas personalizados. Siga los pasos a continuación para crear un archivo KML:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Acceda a Google My Maps en</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Inicie sesión en su cuenta de Google, o cree una si no la tiene.</translation>
    </message>
    <message>
        <source>Clique em &apos;Criar um novo mapa&apos; ou selecione um mapa existente.</source>
        <translation>Haga clic en &apos;Crear un mapa nuevo&apos; o seleccione un mapa existente.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Agregue la(s) ruta(s) deseada(s).</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione &apos;Exportar para KML/KMZ&apos;.</source>
        <translation>En el navegador, haga clic en los tres puntos verticales de la esquina superior izquierda del mapa y seleccione &apos;Exportar a KML/KMZ&apos;.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Seleccione la opción mapa completo si desea exportar varias rutas, o seleccione solo la ruta deseada.</translation>
    </message>
    <message>
        <source>Selecione a opção &apos;Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.&apos;.</source>
        <translation>Seleccione la opción &apos;Exportar como KML en lugar de KMZ. No todos los íconos son compatibles.&apos;.</translation>
    </message>
    <message>
        <source>Clique em &apos;Download&apos;.</source>
        <translation>Haga clic en &apos;Descargar&apos;.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Guarde el archivo KML en su computadora.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no QANDU.</source>
        <translation>Su archivo KML ya está listo para importarse en QANDU.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção &apos;importar várias&apos;, se não, utilizar a opção &apos;importar e plotar&apos;.</source>
        <translation>Si tiene más de una ruta, utilice la opción &apos;importar varias&apos;; si no, utilice la opción &apos;importar y trazar&apos;.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Crear archivo KML</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo.</source>
        <translation>No se encontró ninguna ruta en el archivo.</translation>
    </message>
    <message>
        <source>O arquivo tem mais %1 rota(s), que não foram plotadas. Para enviar todas as rotas do arquivo ao servidor, use &quot;Importar várias...&quot;.</source>
        <translation>El archivo tiene %1 ruta(s) más, que no fueron trazadas. Para enviar todas las rutas del archivo al servidor, use &quot;Importar varias...&quot;.</translation>
    </message>
    <message>
        <source>Nome inválido! A rota da linha %1 do arquivo não tem nome; nenhuma rota foi enviada.</source>
        <translation>¡Nombre inválido! La ruta de la línea %1 del archivo no tiene nombre; no se envió ninguna ruta.</translation>
    </message>
    <message>
        <source>O arquivo tem mais de uma rota com o nome &quot;%1&quot; (linhas %2 e %3); nenhuma rota foi enviada.</source>
        <translation>El archivo tiene más de una ruta con el nombre &quot;%1&quot; (líneas %2 y %3); no se envió ninguna ruta.</translation>
    </message>
    <message>
        <source>O arquivo tem mais %1 rota(s), que não foram plotadas.</source>
        <translation>El archivo tiene %1 ruta(s) más, que no fueron trazadas.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a rota &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar la ruta &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>O nome da Rota contém caracteres não aceitos: %1</source>
        <translation>El nombre de la ruta contiene caracteres no aceptados: %1</translation>
    </message>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>Registro de rutas embarcables</translation>
    </message>
    <message>
        <source>Fil&amp;tro:</source>
        <translation>Fil&amp;tro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Abrir &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Embarcar/&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>Por seguridad, los parámetros y el mapa de la ruta no podrán editarse.
Si es necesario realizar modificaciones,
realice un nuevo registro con la configuración deseada.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Edición de ruta</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>&amp;Nombre de la ruta:</translation>
    </message>
    <message>
        <source>&amp;Tolerância (m):</source>
        <translation>&amp;Tolerancia (m):</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audible</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Reporte de violación</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAPA</translation>
    </message>
    <message>
        <source>ROTA</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reacción</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</source>
        <translation>¡Se agregó con éxito! ¿Desea registrar el trayecto?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Rota Embarcável</source>
        <translation>Ruta embarcable</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>¿Confirma los datos?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>¡Ingrese el nombre de la ruta!</translation>
    </message>
    <message>
        <source>O nome da Rota deve ter no máximo %1 caracteres!</source>
        <translation>¡El nombre de la ruta debe tener como máximo %1 caracteres!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>¡Ingrese la tolerancia!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>¡Los valores permitidos para la tolerancia están entre %1 m y %2 m!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>¡Seleccione una de las opciones (Bloqueo/Sirena/Alerta audible/Reporte de violación)!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>¡El nombre %1 ya está en uso!</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>¿Realmente desea eliminar la ruta seleccionada (%1)?</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>¡Eliminación realizada con éxito!</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>¡Comando de embarque de ruta enviado con éxito!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>¡Comando de desembarque de ruta enviado con éxito!</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>¡Seleccione una ruta!</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>Aguardando o serviço de rotas...</source>
        <translation>Esperando el servicio de rutas...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>O serviço de rotas não respondeu a tempo!</source>
        <translation>¡El servicio de rutas no respondió a tiempo!</translation>
    </message>
    <message>
        <source>Endereço do serviço de rotas inválido: %1</source>
        <translation>Dirección del servicio de rutas inválida: %1</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Mapa Rotas</source>
        <translation>Mapa de rutas</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>¡No se asoció ningún trayecto!</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>Rutas embarcadas</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>¡Error (%1) al asociar el mapa!</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>¡Error al asociar el mapa! - %1</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroKx71</name>
    <message>
        <source>sequência de macro</source>
        <translation>secuencia de macros</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>¡Secuencia de macros enviada con éxito!</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(Sin descripción)</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>¡Secuencia de macros embarcada con éxito!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>¡Secuencia de macros desembarcada con éxito!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Seleccione una secuencia de macros.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>¡Debe seleccionar una secuencia!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Sequência de macro &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar la secuencia de macros &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>¡Secuencia de puntos de referencia embarcada con éxito!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>Texto CSV (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de </source>
        <translation>¡El archivo seleccionado supera el tamaño máximo de </translation>
    </message>
    <message>
        <source> bytes!</source>
        <translation> bytes!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>¡Debe seleccionar un archivo y un vehículo para embarcar la secuencia de puntos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>¿Está seguro de que desea subir los puntos de referencia del archivo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </source>
        <translation>¿Está seguro de que desea subir estos puntos de referencia del archivo?
ATENCIÓN: Para el vehículo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </source>
        <translation>¿Está seguro de que desea embarcar los puntos de referencia del archivo en el vehículo  </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado o menu &quot;Layout de Pontos&quot; </source>
        <translation> NO se realizará el embarque, solo la carga de los puntos. Para realizar el embarque debe utilizarse el menú &quot;Layout de Pontos&quot; </translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>&amp;Descanso del día anterior</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>&amp;Tiempo máximo de conducción diaria</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>&amp;Paradas para descanso</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Tiempo máximo de conducción contin&amp;ua</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Número máximo de j&amp;ornadas por semana</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>Tiempo &amp;mínimo de descanso semanal</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Tiempo para &amp;identificar el cambio de jornada</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>Tiempo de parada para &amp;almuerzo</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Horas conducidas en la semana</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>No considerar la comida en jornadas cortas</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Límite de la jornada total para no considerar la comida</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Habilitar cambio de turno</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Límite de tiempo para considerar cambio de turno</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Horas extra permitidas (solo tablet)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Contabilizar el tiempo de espera en la jornada</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de conducción - Reglas</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>El campo Nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>¡El límite de jornada total para no considerar la comida debe ser mayor que 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>¡El límite de cambio de turno debe ser mayor que 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>¡El límite de jornada total para no considerar la comida debe ser menor que la jornada!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>¡El máximo de horas extra permitidas (solo tablet) es de 12 h!</translation>
    </message>
    <message>
        <source>A regra com nome </source>
        <translation>¡La regla con el nombre </translation>
    </message>
    <message>
        <source> já existe!</source>
        <translation> ya existe!</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoWrp8</name>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Lista de layouts de teclado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclado Wrp8</source>
        <translation>Registro de layouts de teclado Wrp8</translation>
    </message>
    <message>
        <source>Layout Wrp8</source>
        <translation>Layout Wrp8</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*Nuevo</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>El layout está embarcado en los siguientes vehículos:
</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
El cambio será válido solo para nuevos embarques
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>¿Está seguro de que desea guardar el layout?</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>¡No es posible guardar un layout vacío!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>¿Está seguro de que desea embarcar el layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroKx71</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de macros Kx71:</source>
        <translation>Lista de macros Kx71:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Tiempo de conducción - Configuración de macros</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>¡Tipo guardado con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCadastroLayout</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>¿Está seguro de que desea embarcar el layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea eliminar el layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancelar comando</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Fecha de envío</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>El tiempo de actualización de Google Earth debe ser de al menos 1 min</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>¡Puerto inválido!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>¡Debe ingresar el número de puerto predeterminado para Google Earth!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>¡El puerto predeterminado para Google Earth no puede ser el mismo que el puerto de conexión del sistema!</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>¡El host del proxy es obligatorio!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>¡Puerto del proxy inválido!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Es necesario completar los campos obligatorios.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>IP inválida.</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>Ya existe un perfil con el mismo nombre.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? 
Todos os possí­veis logins vinculados serão removidos deste Perfil.</source>
        <translation>¿Está seguro de que desea eliminar este perfil? 
Todos los logins vinculados se quitarán de este perfil.</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Notificações Vorlak</source>
        <translation>&amp;Notificaciones Vorlak</translation>
    </message>
    <message>
        <source>&amp;Notificações Corvessa</source>
        <translation>&amp;Notificaciones Corvessa</translation>
    </message>
    <message>
        <source>&amp;Notificações Brakenvale</source>
        <translation>&amp;Notificaciones Brakenvale</translation>
    </message>
    <message>
        <source>Ferromade - </source>
        <translation>Ferromade - </translation>
    </message>
    <message>
        <source>Rimbalore - </source>
        <translation>Rimbalore - </translation>
    </message>
    <message>
        <source>Brakenvale by Ferromade - </source>
        <translation>Brakenvale by Ferromade - </translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No se seleccionó ningún huso horario.</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Endereço do MapServer inválido! Informe um endereço IPv4 ou um nome de host, com a porta opcional (exemplo: 10.1.2.3:8080).</source>
        <translation>¡Dirección del MapServer inválida! Ingrese una dirección IPv4 o un nombre de host, con el puerto opcional (ejemplo: 10.1.2.3:8080).</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasYmr</name>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>ÁREA DE RIESGO</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CENTRO DE CONTROL Y DISTRIBUCIÓN (CCD)</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>¡Error al recibir los nombres de los grupos de áreas!</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoNomes</name>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configurar ícono de vehículo</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Seleccione el/los vehículo(s):</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Cambiar ícono</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Seleccione el ícono:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>¡Es necesario seleccionar un ícono!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>¡Es necesario seleccionar uno o más vehículos!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>¡Ícono(s) modificado(s) con éxito!</translation>
    </message>
    <message>
        <source>Amarelo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Rojo</translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Informes programados</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Nombre de la programación:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Grupo de conductores (telemetría):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Informes – Tiempo de conducción (horas trabajadas)</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidado</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Analítico por evento</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>Generar archivo por conductor</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Detallado semanal</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Procesamiento del informe</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Día de procesamiento:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fecha de procesamiento&lt;br/&gt;del próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Período de procesamiento del informe</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>Día inicial del período:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Día final del período:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio del período del&lt;br/&gt;próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;BR&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fin del período del&lt;BR&gt;próximo informe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generar con ajustes</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrización</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Tabla de feriados:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Jornada laboral semanal:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Informe de jornada</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Informe analítico</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Columnas opcionales del informe</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora nocturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso del día anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Feriados y descanso semanal remunerado nocturno</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora nocturna reducida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas conducidas semanales</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Cambio de turno</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra diurna</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Comida no registrada</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Descanso total</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra nocturna</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* Las columnas anteriores se mostrarán en el informe si se seleccionan. Todas las demás columnas, que no figuran entre estas opciones, se muestran siempre.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Informe consolidado</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Firma obligatoria</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF del conductor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Programación mensual de tiempo de conducción - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>Nueva programación</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>Mientras esta opción esté marcada, se incluirá un campo de firma para los conductores en los informes de Jornada y en los informes Analítico y Analítico por evento.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>No considerar feriados</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Seleccione un cliente válido.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>Debe completar el nombre de la programación.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>El nombre de la programación solo puede contener letras, números, espacios o _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Seleccione un cliente.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Grupo de conductores (telemetría)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Seleccione un grupo de conductores.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Seleccione al menos un tipo de informe.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>Día inicial del período</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Seleccione el día inicial del período.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Día final del período</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Seleccione el día final del período.</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Seleccione el día de procesamiento del informe.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada laboral semanal</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>La jornada laboral semanal debe tener solo un día marcado como DSR.</translation>
    </message>
    <message>
        <source>Analítico CSV</source>
        <translation>Analítico CSV</translation>
    </message>
    <message>
        <source>Analítico PDF</source>
        <translation>Analítico PDF</translation>
    </message>
    <message>
        <source>Consolidado CSV</source>
        <translation>Consolidado CSV</translation>
    </message>
    <message>
        <source>Consolidado PDF</source>
        <translation>Consolidado PDF</translation>
    </message>
    <message>
        <source>Relatório por evento CSV</source>
        <translation>Informe por evento CSV</translation>
    </message>
    <message>
        <source>Relatório por evento PDF</source>
        <translation>Informe por evento PDF</translation>
    </message>
    <message>
        <source>Detalhado CSV</source>
        <translation>Detallado CSV</translation>
    </message>
    <message>
        <source>Detalhado PDF</source>
        <translation>Detallado PDF</translation>
    </message>
    <message>
        <source>Analítico de jornada CSV</source>
        <translation>Analítico de jornada CSV</translation>
    </message>
    <message>
        <source>Analítico de jornada PDF</source>
        <translation>Analítico de jornada PDF</translation>
    </message>
    <message>
        <source>Consolidado de jornada CSV</source>
        <translation>Consolidado de jornada CSV</translation>
    </message>
    <message>
        <source>Consolidado de jornada PDF</source>
        <translation>Consolidado de jornada PDF</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Nombre de programación duplicado</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>¡El nombre de la programación ya existe!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Informe duplicado</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>Los parámetros registrados para la programación %1 son iguales a los de la programación %2 para el informe %3.
Por favor, modifique los parámetros de la programación %4 para evitar información duplicada; si no es necesario modificarlos, espere la generación de los datos en la programación %5.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 meses</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 meses</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 meses</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 meses</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 meses</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 años</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 años</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 años</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>más de 5 años</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Fletero</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Categoría de licencia</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Fecha de ingreso</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de conductor</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>¡Seleccione un conductor para agregar!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veí­culo placa %1?</source>
        <translation>¿Está seguro de que desea embarcar el/los conductor(es) en el vehículo patente %1?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>¡Seleccione al menos un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) do veí­culo placa %1?</source>
        <translation>¿Está seguro de que desea desembarcar todos los conductores del vehículo patente %1?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de conductores</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Filtros de conductores</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de licencia:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Sucursal:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tempo de Contratação:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Antigüedad:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Tipo de conductor:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Filtro de patente</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Embarcar (agregando)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Embarcar (reemplazando)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Desembarcar (conductor sel.)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Desembarcar (todos)</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 meses</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 meses</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 meses</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 meses</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 meses</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 años</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 años</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 años</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>más de 5 años</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Fletero</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Categoría de licencia</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Fecha de ingreso</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de conductor</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Comando enviado con éxito.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Hay conductores que no pudieron quitarse porque fueron embarcados por otro usuario (consulte el informe).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veí­culo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Falla en el embarque para el/los vehículo(s) marcado(s) en rojo - El mismo login ya está embarcado por otro usuario (consulte el informe).</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea embarcar el/los conductor(es) en el/los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.
Acompanhe a execução através do relatório de comandos!</source>
        <translation>Embarque ya enviado.
¡Siga su ejecución en el informe de comandos!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para desembarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea desembarcar el/los conductor(es) del/de los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>¡Seleccione al menos un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea desembarcar todos los conductores del/de los vehículo(s) seleccionado(s)?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Embarque/desembarque de ruta</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerancia (m): </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reacción:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audible</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Reporte de violación</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>&amp;Patente:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Flota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>O embarque da rota é compatível somente com equipamentos Fenn5127 e Hy730</source>
        <translation>El embarque de la ruta solo es compatible con equipos Fenn5127 y Hy730</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviando...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioKx71</name>
    <message>
        <source>Macro de resposta:</source>
        <translation>Macro de respuesta:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Enviar formulário Kx71 - </source>
        <translation>Enviar formulario Kx71 - </translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>El campo decimal es obligatorio; por favor, complételo.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>El campo numérico es obligatorio; por favor, complételo.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>El campo de texto es obligatorio; por favor, complételo.</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>El campo de selección es obligatorio; por favor, elija una de las opciones.</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioZolb</name>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>Para solicitar que el conductor complete el formulario, la casilla debe estar marcada.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>En blanco  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichajes</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Não foi possível carregar os motoristas e os tipos de evento. Tente novamente.</source>
        <translation>No se pudieron cargar los conductores y los tipos de evento. Intente nuevamente.</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Debe completar el campo</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe indicar el conductor!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>¡La fecha inicial es posterior a la final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>¡El intervalo debe ser de 31 días como máximo!</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Debe completar el campo</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe indicar el conductor!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>¡La fecha inicial es posterior a la final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>¡El intervalo debe ser de 31 días como máximo!</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasYmr</name>
    <message>
        <source>Por favor, selecione pelo menos uma área Ymr antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un área Ymr antes de guardar!</translation>
    </message>
    <message>
        <source>Lista de áreas Ymr</source>
        <translation>Lista de áreas Ymr</translation>
    </message>
    <message>
        <source>A área ymr %1 já foi encontrada na lista %2!
 Você deseja manter a área ymr no grupo ou mover para um novo grupo?</source>
        <translation>¡El área Ymr %1 ya se encontró en la lista %2!
 ¿Desea mantener el área Ymr en el grupo o moverla a un nuevo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas Ymr &quot;%1&quot;no veí­culo %2?</source>
        <translation>¿Está seguro de que desea embarcar el layout de grupos de áreas Ymr &quot;%1&quot; en el vehículo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;ÁREA DE RISCO&quot; e &quot;CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)&quot;</source>
        <translation>

Obs.: en este vehículo solo se embarcarán los grupos &quot;ÁREA DE RIESGO&quot; y &quot;CENTRO DE CONTROL Y DISTRIBUCIÓN (CCD)&quot;</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas Ymr do veí­culo %1?</source>
        <translation>¿Está seguro de que desea desembarcar el layout de grupos de áreas Ymr del vehículo %1?</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas Ymr!</source>
        <translation>¡Error al recibir los nombres de los grupos de áreas Ymr!</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualWrp8</name>
    <message>
        <source>Layout Atual Wrp8 </source>
        <translation>Layout actual Wrp8 </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Layout: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Texto de la macro</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
</context>
<context>
    <name>frmLayoutEmbarcado</name>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Abrir formulario</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>Ningún elemento seleccionado</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡Debe seleccionar un elemento de la lista!</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
</context>
<context>
    <name>frmLayoutGrupos</name>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Grupo </translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
</source>
        <translation>¿Está seguro de que desea eliminar el siguiente layout? 
</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un punto antes de guardar!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Lista de puntos</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>¡El punto %1 ya se encuentra en la lista %2!
¿Desea mantener el punto en el grupo o moverlo al nuevo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veí­culo %2?</source>
        <translation>¿Está seguro de que desea embarcar el layout de grupos de puntos &quot;%1&quot; en el vehículo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation>

Obs.: para este vehículo solo se embarcarán los grupos &quot;PUNTO DE PARADA EN EL CLIENTE&quot; y &quot;PUNTO DE CONTROL&quot; 
No se embarcarán los demás puntos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>¿Está seguro de que desea desembarcar el layout de grupos de puntos del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> até </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar ausencia</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Eliminar ausencia</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Por favor, seleccione una ausencia</translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Buscar dirección</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;Ver en el mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Error en la consulta</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>¡Los campos Provincia y Ciudad son obligatorios!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Log de asociación de vehículos</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Log de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada Ymr</source>
        <translation>Log de errores al embarcar acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Log de tiempo de vencimiento de comandos GPRS y satelitales</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log de configuración de restricción de condición y acción de alertas y acciones embarcadas</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>¡La fecha inicial debe ser anterior a la fecha final!</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Ingrese su login y contraseña. Si es necesario, use el configurador para ajustar las propiedades de conexión.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>No cargar ocurrencias</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Modo configuración</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigurar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro Zolb</source>
        <translation>Registro de macros Zolb</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>¡Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>El tamaño máximo de la macro es de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro tiene </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>¡La macro no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de líneas: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>La línea </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede el número de columnas. Máximo: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado en la línea </translation>
    </message>
    <message>
        <source>. Faltando caracter &apos;]&apos; </source>
        <translation>. Falta el carácter &apos;]&apos; </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
</context>
<context>
    <name>frmMacroKx71</name>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Texto [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ch&amp;equeo [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Oculto [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selección [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>Contr&amp;aseña [s]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>O&amp;bligatorio</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Usar como macro de logout</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulación:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cadastro de Macro Kx71</source>
        <translation>Registro de macros Kx71</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>¡Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>¿Está seguro de que desea convertir esta macro en una macro de logout?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> campos excedido!</source>
        <translation> campos excedido!</translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado en la línea </translation>
    </message>
    <message>
        <source>. Faltando caracter &apos;]&apos; </source>
        <translation>. Falta el carácter &apos;]&apos; </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha </source>
        <translation>Campo de chequeo mal formado en la línea </translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha </source>
        <translation>Campo de selección mal formado en la línea </translation>
    </message>
    <message>
        <source>Campo decimal deve ter ví­rgula.</source>
        <translation>El campo decimal debe tener coma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Campo decimal no válido.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví­rgula, e 7 depois.</source>
        <translation>Campo decimal no válido: admite como máximo 31 caracteres antes de la coma y 7 después.</translation>
    </message>
    <message>
        <source>A macro não pode ficar sem tí­tulo!</source>
        <translation>¡La macro no puede quedar sin título!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>El tamaño máximo de la macro es de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro tiene </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>¡La macro no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de líneas: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>La línea </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede el número de columnas. Máximo: </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:</source>
        <translation>Número máximo de líneas igual a:</translation>
    </message>
    <message>
        <source>.
Agora a macro está com </source>
        <translation>.
Ahora la macro tiene </translation>
    </message>
    <message>
        <source> linhas</source>
        <translation> líneas</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ferromade</source>
        <translation>Ferromade</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alertas</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Ventana de registro de alertas</translation>
    </message>
    <message>
        <source>&amp;Alertas YMR</source>
        <translation>&amp;Alertas YMR</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas YMR</source>
        <translation>Ventana de registro de alertas YMR</translation>
    </message>
    <message>
        <source>&amp;Alertas DLV/FENN-300</source>
        <translation>&amp;Alertas DLV/FENN-300</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas DLV/FENN-300</source>
        <translation>Ventana de registro de alertas DLV/FENN-300</translation>
    </message>
    <message>
        <source>&amp;Alertas Vuzer</source>
        <translation>&amp;Alertas Vuzer</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Vuzer</source>
        <translation>Ventana de registro de alertas Vuzer</translation>
    </message>
    <message>
        <source>&amp;Alertas Horvalinta</source>
        <translation>&amp;Alertas Horvalinta</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Horvalinta</source>
        <translation>Ventana de registro de alertas Horvalinta</translation>
    </message>
    <message>
        <source>&amp;Alertas Melqurda Light</source>
        <translation>&amp;Alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Melqurda Light</source>
        <translation>Ventana de registro de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>&amp;Alertas Vorlak Caminhoneiro</source>
        <translation>&amp;Alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Vorlak Caminhoneiro</source>
        <translation>Ventana de registro de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado KX61</source>
        <translation>&amp;Layout de teclado KX61</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Ventana de registro de layout de teclado</translation>
    </message>
    <message>
        <source>&amp;Layout Macro ZOLB</source>
        <translation>&amp;Layout de macros ZOLB</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros ZOLB</source>
        <translation>Ventana de registro de layout de macros ZOLB</translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation>&amp;Layout AVL</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>Ventana de registro de layout AVL</translation>
    </message>
    <message>
        <source>&amp;Macros KX71</source>
        <translation>&amp;Macros KX71</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros KX71</source>
        <translation>Ventana de registro de macros KX71</translation>
    </message>
    <message>
        <source>&amp;Layout Macro KX71</source>
        <translation>&amp;Layout de macros KX71</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro KX71</source>
        <translation>Ventana de registro de layout de macros KX71</translation>
    </message>
    <message>
        <source>&amp;Layout Macro WRP8</source>
        <translation>&amp;Layout de macros WRP8</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado GV4</source>
        <translation>Ventana de registro de layout de teclado GV4</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro KX71/VorMDT</source>
        <translation>&amp;Secuencia de macros KX71/VorMDT</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro KX71</source>
        <translation>Ventana de carga de secuencia de macros KX71</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Acción embarcada</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Ventana de registro de acciones embarcadas</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada YMR</source>
        <translation>&amp;Acción embarcada YMR</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada KX71</source>
        <translation>Ventana de registro de acción embarcada KX71</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada YMR</source>
        <translation>&amp;Layout de acción embarcada YMR</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada KX71</source>
        <translation>Ventana de registro de layout de acción embarcada KX71</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas YMR embarcadas</source>
        <translation>&amp;Grupo de áreas YMR embarcadas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas YMR embarcadas</source>
        <translation>Ventana de registro de grupo de áreas YMR embarcadas</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de áreas YMR</source>
        <translation>&amp;Configuración de grupo de áreas YMR</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas YMR</source>
        <translation>Ventana de configuración de grupos de áreas YMR</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas YMR</source>
        <translation>&amp;Layout de áreas YMR</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas YMR</source>
        <translation>Ventana de layout de áreas YMR</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>Carga de p&amp;untos de referencia</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Ventana de carga de puntos de referencia</translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation>&amp;Grupo de puntos embarcados</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Ventana de registro de grupo de puntos embarcados</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>&amp;Configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Ventana de configuración de grupos de puntos</translation>
    </message>
    <message>
        <source>&amp;Layout de Pontos</source>
        <translation>&amp;Layout de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Ventana de layout de puntos</translation>
    </message>
    <message>
        <source>&amp;Desenhar Área Online</source>
        <translation>&amp;Dibujar área online</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>Guía de &amp;ruta hablada</translation>
    </message>
    <message>
        <source>&amp;Rota Embarcável</source>
        <translation>&amp;Ruta embarcable</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Frases personalizadas</translation>
    </message>
    <message>
        <source>&amp;Logins</source>
        <translation>&amp;Logins</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Janela para cadastro de logins</source>
        <translation>Ventana de registro de logins</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>&amp;Grupos de vehículos</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Ventana de registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>&amp;Grupo de comandos</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation>Ventana de registro de grupos de comandos</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>C&amp;ambiar contraseña</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Ventana para cambiar la contraseña del usuario conectado</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>C&amp;onductor</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Ventana de registro de conductores</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>&amp;Grupo de conductores</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Ventana de registro de grupo de conductores</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>&amp;Vínculo de conductores a grupo</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Ventana para asociar conductores a un grupo de conductores</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>&amp;Embarque de conductores</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Ventana de embarque de conductores</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Vínculo de reglas a grupos</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Configuración de macro</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro KX71</source>
        <translation>Ventana de configuración de tiempo de conducción - macro KX71</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Programación mensual</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Ventana para gestionar las programaciones del informe de tiempo de conducción</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>Registro de &amp;feriados</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Informes generados</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justificaciones</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichajes</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Justificaciones de ausencia</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Conductores x reglas</translation>
    </message>
    <message>
        <source>De associação de Grupos de veí­culos</source>
        <translation>De asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veí­culos</source>
        <translation>Ventana de log de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>De associação de veí­culos</source>
        <translation>De asociación de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de veí­culos</source>
        <translation>Ventana de log de asociación de vehículos</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada YMR</source>
        <translation>De error al embarcar acción embarcada YMR</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada YMR</source>
        <translation>Ventana de log de error al embarcar acción embarcada YMR</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>De tiempo de expiración de comando GPRS y satelital</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Ventana de log de tiempo de expiración de comando GPRS y satelital</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>De configuración de restricción de condición y acción de alerta y acción embarcada</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Ventana de log de configuración de restricción de condición y acción de alerta y acción embarcada</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Efetuar login no sistema</source>
        <translation>Iniciar sesión en el sistema</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Salir del sistema</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>Ventana de &amp;mapa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>&amp;Ventana del mapa</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configurar sistema</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>&amp;Configurar í­cone veí­culo</source>
        <translation>&amp;Configurar ícono de vehículo</translation>
    </message>
    <message>
        <source>Configurações do í­cone do veí­culo</source>
        <translation>Configuración del ícono del vehículo</translation>
    </message>
    <message>
        <source>&amp;Ver veí­culos no Google Earth</source>
        <translation>&amp;Ver vehículos en Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veí­culos no Google Earth</source>
        <translation>Visualizar vehículos en Google Earth</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Sobre o QANDU</source>
        <translation>Acerca de QANDU</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário QANDU</source>
        <translation>Manual del usuario de QANDU</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>Acerca de la biblioteca Qt</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>Barra de herramientas Ver</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Resúmenes</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Barra de herramientas Resúmenes</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Barra de herramientas Herramientas</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Barra de herramientas Filtro</translation>
    </message>
    <message>
        <source>&amp;Filtro de Colunas</source>
        <translation>&amp;Filtro de columnas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Barra de herramientas Filtro de columnas</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Mensajes</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Ventana de mensajes</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Ventana de columnas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Resumen de alertas</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Ventana de resumen de alertas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Resumen de mensajes</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Ventana de resumen de mensajes</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>&amp;Resumen de macros</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Ventana de resumen de macros</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>&amp;Mapa del monitor</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Ventana del mapa del monitor</translation>
    </message>
    <message>
        <source>&amp;Notificações Vorlak</source>
        <translation>&amp;Notificaciones Vorlak</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Función no disponible para gestoras de riesgo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>Mensajes del sistema</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Mostrar columnas</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Resumen de alertas</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Resumen de mensajes</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Resumen de macros</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>Ingreso al sistema</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Resúmenes</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administración</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Comando rechazado por el servidor:</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Comando rechazado</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Falla en el comando:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Comando aceptado por el servidor:</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verifique que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor, verifique el servidor y el puerto.</translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Falla en la conexión.</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Falla en la segunda conexión.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falla en la conexión</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Alerta de actualización del registro de clientes:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Alerta de eliminación del registro de clientes</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veículos</source>
        <translation>Alerta de eliminación del registro de vehículos</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>Nueva ocurrencia</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Visualizado</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Actualización de ocurrencia</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Alerta desconocida</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>Nueva alerta:</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>idioma y huso horario</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>huso horario</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>Para aplicar la configuración de %0 es necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Se identificó que su usuario ya tiene una configuración de %0; para aplicarla será necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>¿Desea reiniciar ahora?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Login de inicio</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>Login de fin</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>IP de la conexión</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Fecha de la conexión</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Informe de login online</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Fecha de posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>No hay ningún vehículo en prueba de pánico.</translation>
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
        <source>Relatório De Veí­culos em Teste de Pânico</source>
        <translation>Informe de vehículos en prueba de pánico</translation>
    </message>
    <message>
        <source>As posições só ficam disponíveis ao Google Earth depois do login.</source>
        <translation>Las posiciones solo están disponibles para Google Earth después del login.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Layout embarcado</translation>
    </message>
    <message>
        <source>Layout Zolb</source>
        <translation>Layout Zolb</translation>
    </message>
    <message>
        <source>Nenhum layout Zolb embarcado no veí­culo %1.</source>
        <translation>No hay ningún layout Zolb embarcado en el vehículo %1.</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Abrir formulario</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>Layout AVL</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veí­culo %1.</source>
        <translation>No hay ningún layout AVL embarcado en el vehículo %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veí­culo</source>
        <translation>&amp;Enviar al vehículo</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>¿Está seguro de que desea cancelar el login?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>¿Está seguro de que desea cerrar la sesión?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Modo configuración</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Modo configuración activado: en este modo no se actualizan las posiciones y los recursos se limitan a registros y configuraciones.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Iniciando sesión en el sistema</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Corvessa.</source>
        <translation>Su versión está desactualizada. Por favor, actualice la aplicación a través de los canales oficiales de Corvessa.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login rechazado</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Sesión iniciada con éxito</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelado</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error al abrir la conexión temporal. ¡Inténtelo nuevamente!</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video no disponible.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Macro KX61</source>
        <translation>Macro KX61</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macro ZOLB</source>
        <translation>Macro ZOLB</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation>Alarma:</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation>&amp;Logs</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat online</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>Para aplicar la nueva configuración de proxy es necesario iniciar sesión nuevamente.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>¿Desea cerrar la sesión ahora?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>¿Está seguro de que desea salir del sistema?</translation>
    </message>
    <message>
        <source>Sobre o Brakenvale by Ferromade</source>
        <translation>Acerca de Brakenvale by Ferromade</translation>
    </message>
    <message>
        <source>Brakenvale by Ferromade</source>
        <translation>Brakenvale by Ferromade</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versão %3&lt;/p&gt;&lt;p&gt;Suporte: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Download: &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versión %3&lt;/p&gt;&lt;p&gt;Soporte: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Descarga: &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Manual do usuário do QANDU</source>
        <translation>Manual del usuario de QANDU</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;</source>
        <translation>Puede descargar el manual del usuario en la siguiente dirección:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Brakenvale em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Estimado/a cliente, puede cambiar la apariencia de su sistema al estándar Brakenvale en: &lt;b&gt;Herramientas &gt; Configurar sistema &gt; Pestaña General &gt; Opción apariencia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>usuario</source>
        <translation>usuario</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Mantenimiento de fichajes</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichajes</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Justificación de ausencia</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> até </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Período: </translation>
    </message>
    <message>
        <source>O motorista &quot;%1&quot; não possui macros no período informado</source>
        <translation>El conductor &quot;%1&quot; no tiene macros en el período indicado</translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar notificación</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Por favor, seleccione una justificación</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar ausencia</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Eliminar ausencia</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Por favor, seleccione una ausencia</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar fichaje</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Editar fichaje</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Eliminar fichaje</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Não foi possível ler a foto gravada do motorista.</source>
        <translation>No se pudo leer la foto guardada del conductor.</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>RG</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>CNH</source>
        <translation>CNH</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Fletero</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Brasil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>Ya existe un conductor genérico registrado - %1</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Valor máximo para la contraseña: 65.535</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Registro de conductores</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>¿Realmente desea desactivar este conductor?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Abrir archivo de foto</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Imágenes (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error al cargar la foto</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Formato no identificado</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Tamaño de la foto</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>El tamaño máximo de la foto es 320 x 200</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>¡Debe ingresar el nombre del conductor!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Debe completar el campo</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>¡Debe ingresar la sucursal!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Debe ingresar el login</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>¡El campo no puede estar vacío ni ser 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>¡Debe ingresar la contraseña!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Contraseña inválida</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>¡La contraseña de confirmación no coincide con la contraseña ingresada!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>¡Debe seleccionar el tipo de empleado!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>¡Debe seleccionar el país!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>¡Debe seleccionar el tipo de documento!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>¡Debe ingresar el número de documento!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Documento inválido</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>¡Debe ingresar correctamente el número de documento!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Debe seleccionar una opción</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>¡Debe seleccionar la categoría de la CNH!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>¡Debe ingresar el vencimiento de la CNH!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe ingresar la categoría de la licencia de conducir!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe ingresar el vencimiento de la licencia de conducir!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de teléfono debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de celular debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Error al validar el conductor</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>CPF no válido</translation>
    </message>
    <message>
        <source>O </source>
        <translation>El </translation>
    </message>
    <message>
        <source> e o </source>
        <translation> y el </translation>
    </message>
    <message>
        <source> já estão </source>
        <translation> ya están </translation>
    </message>
    <message>
        <source> já está </source>
        <translation> ya está </translation>
    </message>
    <message>
        <source>em uso pelo motorista </source>
        <translation>en uso por el conductor </translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Grupo(s) no embarcado(s):</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehículo(s) sin equipo compatible:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>El grupo no se embarcó en los vehículos listados porque su configuración no es compatible con los equipos instalados.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>El layout tiene en total</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>grupos, pero los grupos a continuación no se embarcaron en los vehículos listados porque su configuración no es compatible con los equipos instalados.</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoVorlak</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>Ponto de referência</source>
        <translation>Punto de referencia</translation>
    </message>
    <message>
        <source>Embarcável</source>
        <translation>Embarcable</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Coordenada central inválida!</source>
        <translation>¡Coordenada central inválida!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Proceso de login</translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferencia de conductores a grupo de conductores</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Regla:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vínculo de reglas a grupos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Grupos de Motoristas x Regras</source>
        <translation>Grupos de conductores x reglas</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
</context>
<context>
    <name>frmRelAlteracoes</name>
    <message>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Criação de layout</source>
        <translation>Creación de layout</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Edición del nombre del layout</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Eliminación de layout</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Creación de grupo</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Edición del nombre del grupo</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Eliminación de grupo</translation>
    </message>
    <message>
        <source>Vincular área</source>
        <translation>Vincular área</translation>
    </message>
    <message>
        <source>Desvincular área</source>
        <translation>Desvincular área</translation>
    </message>
    <message>
        <source>Vincular ponto</source>
        <translation>Vincular punto</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Desvincular punto</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>Edición de acciones embarcadas</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Creación de área</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Edición de área</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Eliminación de área</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Creación de flechas</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Edición de flechas</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Eliminación de flechas</translation>
    </message>
</context>
<context>
    <name>frmRelEmbarqueRotograma</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Placas</source>
        <translation>Patentes</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Guardar PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar </source>
        <translation>Error de asignación de memoria. Intentando cargar </translation>
    </message>
    <message>
        <source>bytes.</source>
        <translation>bytes.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Relatório sem conteúdo para impressão.</source>
        <translation>El informe no tiene contenido para imprimir.</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Guardar informe en PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Archivo guardado en </translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>No fue posible generar el PDF en la ubicación seleccionada.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaYmr</name>
    <message>
        <source>Relatório de Ações Embarcadas - Ymr</source>
        <translation>Informe de acciones embarcadas - Ymr</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada Ymr</source>
        <translation>Informe de acción embarcada Ymr</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>Debe seleccionar una acción embarcada.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Relatório de imagens - </source>
        <translation>Informe de imágenes - </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>La fecha final no puede ser anterior o igual a la inicial.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>A quantidade de imagens tem que ser de no mí­nimo 1.
Tente novamente!</source>
        <translation>La cantidad de imágenes debe ser como mínimo 1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>A quantidade de imagens pode ser no máximo 90.
Tente novamente!</source>
        <translation>La cantidad de imágenes puede ser como máximo 90.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>¿Está seguro de que desea realizar esta búsqueda?
Fecha inicial: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
Fecha final: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Cantidad: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Búsqueda de imágenes</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>No hay registros en el período buscado.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Imagem não disponí­vel no servidor!</source>
        <translation>¡Imagen no disponible en el servidor!</translation>
    </message>
    <message>
        <source>Para ter acesso à imagem, clique no botão </source>
        <translation>Para acceder a la imagen, haga clic en el botón </translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Respuesta de la solicitud</translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponí­vel no servidor.</source>
        <translation>La imagen fue solicitada, pero todavía no está disponible en el servidor.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>¡Imagen solicitada!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Respuesta desconocida. ¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>¿Está seguro de que desea solicitar esta imagen?</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Imagem:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>No se puede guardar en </translation>
    </message>
    <message>
        <source>Satelital / </source>
        <translation>Satelital / </translation>
    </message>
    <message>
        <source>Cameras / </source>
        <translation>Cámaras / </translation>
    </message>
    <message>
        <source>&lt;table&gt;  &lt;tr&gt; &lt;td&gt;&lt;b&gt;ACESSÓRIOS: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;table&gt;  &lt;tr&gt; &lt;td&gt;&lt;b&gt;ACCESORIOS: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;SENSORES: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;SENSORES: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;ATUADORES&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;ACTUADORES&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Fecha de posición</translation>
    </message>
    <message>
        <source>Sensores Ativados</source>
        <translation>Sensores activados</translation>
    </message>
    <message>
        <source>Atuadores Ativados</source>
        <translation>Actuadores activados</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Ponto de Referencia</source>
        <translation>Punto de referencia</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Embarcado por</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo</source>
        <translation>Conductores embarcados en el vehículo</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation>Gestora de riesgo</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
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
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTO LIBRE</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Informes generados</translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Informes &quot;Tiempo de conducción vía macro (horas trabajadas)&quot;:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Fecha para ordenar</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Fecha de procesamiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Nombre del informe / Descarga</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>até</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>Sin datos en el período</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Lista de programaciones mensuales</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Programaciones mensuales del informe &quot;Tiempo de conducción vía macro (horas trabajadas)&quot;:</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>¿Desea eliminar la programación: </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>Agendamento Adicionado com Sucesso!</source>
        <translation>¡Programación agregada con éxito!</translation>
    </message>
    <message>
        <source>Agendamento Atualizado com Sucesso!</source>
        <translation>¡Programación actualizada con éxito!</translation>
    </message>
    <message>
        <source>Agendamento Excluí­do com Sucesso!</source>
        <translation>¡Programación eliminada con éxito!</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Registro de guía de ruta hablada</translation>
    </message>
    <message>
        <source>Lista de Layouts:</source>
        <translation>Lista de layouts:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Comando enviado</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando de embarque de layout de guía de ruta hablada enviado!</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando de desembarque de layout de guía de ruta hablada enviado!</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation>Embarque de </translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>O comando para embarque expira após o prazo configurado no sistema (caminho: </source>
        <translation>El comando de embarque vence tras el plazo configurado en el sistema (ruta: </translation>
    </message>
    <message>
        <source> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;</source>
        <translation> Configurar sistema &gt; Comandos). &lt;br&gt;Si el vehículo no lo ejecuta dentro de este plazo, es necesario reenviarlo.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>¡Debe seleccionar al menos un vehículo para el embarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation>¿Está seguro de que desea embarcar %1 en los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>¡Debe seleccionar al menos un vehículo para el desembarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>¿Está seguro de que desea desembarcar %1 de los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 &quot;%2&quot; para os veículos selecionados?</source>
        <translation>¿Está seguro de que desea embarcar %1 &quot;%2&quot; en los vehículos seleccionados?</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>De </source>
        <translation>De </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation> caracteres</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>Contraseña ac&amp;tual:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repita la nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>¡La contraseña actual no coincide!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>¡La nueva contraseña tiene menos de </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> caracteres!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>¡La nueva contraseña no coincide con la nueva contraseña repetida!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error al cambiar la contraseña</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>¡Debe ingresar una contraseña de coacción!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>¡La contraseña de coacción no puede ser cero!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa </source>
        <translation>¿Realmente desea establecer la contraseña de coacción para el vehículo patente </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmTextoLivreKx71</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo 23 líneas.
Actualmente tiene %1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>¡Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo </source>
        <translation>El mensaje puede tener como máximo </translation>
    </message>
    <message>
        <source> caracteres.
Atualmente ela esta com </source>
        <translation> caracteres.
Actualmente tiene </translation>
    </message>
    <message>
        <source>.
Tente novamente!</source>
        <translation>.
¡Intente nuevamente!</translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation>Datos del fichaje</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Tipo de evento:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justificación:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Debe completar el campo</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>¡Debe indicar la patente!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>¡Debe indicar el tipo de evento!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>¡Debe indicar la justificación!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>¡Fecha fuera del intervalo de búsqueda!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>¿Realmente desea agregar un ajuste de fichaje con fecha fuera del intervalo seleccionado?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>Hay un evento en esta fecha y hora</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: </source>
        <translation>Ya existe un evento en esta fecha y hora: </translation>
    </message>
    <message>
        <source>. Por favor, escolha outro horário.</source>
        <translation>. Por favor, elija otro horario.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Evento duplicado</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>No es posible registrar el mismo fichaje repetido. Por favor, verifique e intente nuevamente.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Fecha anterior a la instalación del vehículo</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </source>
        <translation>¡La fecha debe ser posterior a la instalación del vehículo! Vehículo registrado el </translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroKx71</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Archivos de secuencia de macros (*.mcx)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de </source>
        <translation>¡El archivo seleccionado supera el tamaño máximo de </translation>
    </message>
    <message>
        <source> bytes!</source>
        <translation> bytes!</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>El archivo contiene errores</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Versión inválida del archivo MCX; utilice el archivo .bin</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro Kx71!</source>
        <translation>¡Debe seleccionar un archivo para enviar la secuencia de macros Kx71!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>¿Está seguro de que desea enviar el archivo?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Texto livre:</source>
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Caracteres : 0</source>
        <translation>Caracteres : 0</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>MELQURDA LIGHT</source>
        <translation>MELQURDA LIGHT</translation>
    </message>
    <message>
        <source>MELQURDA LIGHT SAT</source>
        <translation>MELQURDA LIGHT SAT</translation>
    </message>
    <message>
        <source>VORLAK CAMINHONEIRO</source>
        <translation>VORLAK CAMINHONEIRO</translation>
    </message>
    <message>
        <source>VORLAK CAMINHONEIRO VENDAS</source>
        <translation>VORLAK CAMINHONEIRO VENDAS</translation>
    </message>
    <message>
        <source>YMR</source>
        <translation>YMR</translation>
    </message>
    <message>
        <source>V8821</source>
        <translation>V8821</translation>
    </message>
    <message>
        <source>DLV</source>
        <translation>DLV</translation>
    </message>
    <message>
        <source>Tolv-260</source>
        <translation>Tolv-260</translation>
    </message>
    <message>
        <source>Tolv-210</source>
        <translation>Tolv-210</translation>
    </message>
    <message>
        <source>DLV ZEV</source>
        <translation>DLV ZEV</translation>
    </message>
    <message>
        <source>Tolv 250</source>
        <translation>Tolv 250</translation>
    </message>
    <message>
        <source>Q7P</source>
        <translation>Q7P</translation>
    </message>
    <message>
        <source>Tolv 250A</source>
        <translation>Tolv 250A</translation>
    </message>
    <message>
        <source>DLV Ostrel</source>
        <translation>DLV Ostrel</translation>
    </message>
    <message>
        <source>Fenn300</source>
        <translation>Fenn300</translation>
    </message>
    <message>
        <source>VorMDT</source>
        <translation>VorMDT</translation>
    </message>
    <message>
        <source>Tolv-210N</source>
        <translation>Tolv-210N</translation>
    </message>
    <message>
        <source>Jr 610</source>
        <translation>Jr 610</translation>
    </message>
    <message>
        <source>Nwe4190</source>
        <translation>Nwe4190</translation>
    </message>
    <message>
        <source>Hy730</source>
        <translation>Hy730</translation>
    </message>
    <message>
        <source>Hy430</source>
        <translation>Hy430</translation>
    </message>
    <message>
        <source>CARRETA</source>
        <translation>ACOPLADO</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>No logueado</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satelital</translation>
    </message>
    <message>
        <source>Vídeo Vigilância</source>
        <translation>Videovigilancia</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibido)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Bloqueo progresivo</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>¡No es posible calcular la contraclave para este teclado!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>¡La contraseña para este teclado debe ser mayor que 0 y menor que 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato &quot;AAAAA-AAAAA-AAAAA&quot;</source>
        <translation>La contraseña para este teclado debe ingresarse con el siguiente formato &quot;AAAAA-AAAAA-AAAAA&quot;</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no hay registros</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo 23 líneas.
Actualmente tiene %1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>¡Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>¡Debe ingresar un texto para enviar!</translation>
    </message>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Datos del vehículo - info. reducida / Mensaje satelital</translation>
    </message>
    <message>
        <source> Inteligente</source>
        <translation> Inteligente</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>No se puede guardar en </translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Día: %1, Hora: %2</translation>
    </message>
    <message>
        <source>Dia: </source>
        <translation>Día: </translation>
    </message>
    <message>
        <source>, Hora: </source>
        <translation>, Hora: </translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Día: %1 Hora: %2  (hora de la tablet)</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferencia de conductores a grupo de conductores</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sin nombre</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Menu do mapa</source>
        <translation>Menú del mapa</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Menú del punto de referencia</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Menú del área</translation>
    </message>
    <message>
        <source>Menu da área YMR</source>
        <translation>Menú del área YMR</translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>Distância = </source>
        <translation>Distancia = </translation>
    </message>
    <message>
        <source>Distância Total = </source>
        <translation>Distancia total = </translation>
    </message>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Vehículos cercanos:
</translation>
    </message>
</context>
<context>
    <name>indicadorEnlace</name>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Eventos</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>%1: ao vivo</source>
        <translation>%1: en vivo</translation>
    </message>
    <message>
        <source>%1: resposta incompleta há %2 s</source>
        <translation>%1: respuesta incompleta hace %2 s</translation>
    </message>
    <message>
        <source>%1: pedido sem resposta há %2 s</source>
        <translation>%1: pedido sin respuesta hace %2 s</translation>
    </message>
    <message>
        <source>%1: sem dados há %2 s</source>
        <translation>%1: sin datos hace %2 s</translation>
    </message>
    <message>
        <source>%1: perdida</source>
        <translation>%1: perdida</translation>
    </message>
    <message>
        <source>%1: desligada</source>
        <translation>%1: desconectada</translation>
    </message>
    <message>
        <source>Conexão %1: nenhum dado do serviço há %2 s.</source>
        <translation>Conexión %1: ningún dato del servicio hace %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: resposta do serviço incompleta há %2 s.</source>
        <translation>Conexión %1: respuesta del servicio incompleta hace %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: pedido sem resposta do serviço há %2 s.</source>
        <translation>Conexión %1: pedido sin respuesta del servicio hace %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: dados do serviço de volta.</source>
        <translation>Conexión %1: los datos del servicio volvieron.</translation>
    </message>
    <message>
        <source>%1 eventos danificados descartados e recusados ao serviço (%2 na sessão).</source>
        <translation>%1 eventos dañados descartados y rechazados al servicio (%2 en la sesión).</translation>
    </message>
    <message>
        <source>%1 eventos descartados</source>
        <translation>%1 eventos descartados</translation>
    </message>
    <message>
        <source>atrasado %1 eventos</source>
        <translation>atrasado %1 eventos</translation>
    </message>
</context>
<context>
    <name>listapares</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>¡Es necesario ingresar un texto para filtrar!</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTO LIBRE</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Cliente no conectado</translation>
    </message>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>No se puede inicializar el servidor interno. Ingrese otro puerto.</translation>
    </message>
    <message>
        <source>Não foi possível escrever resposta exata para o Google Earth</source>
        <translation>No se pudo escribir una respuesta exacta a Google Earth</translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
</context>
<context>
    <name>permissoes</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>¡Permiso denegado para establecer el valor del odómetro!</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
</context>
<context>
    <name>sDialogoRetangulo</name>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitud central:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Longitud central:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Latitude superior esquerda:</source>
        <translation>Latitud superior izquierda:</translation>
    </message>
    <message>
        <source>Longitude superior esquerda:</source>
        <translation>Longitud superior izquierda:</translation>
    </message>
    <message>
        <source>Latitude inferior direita:</source>
        <translation>Latitud inferior derecha:</translation>
    </message>
    <message>
        <source>Longitude inferior direita:</source>
        <translation>Longitud inferior derecha:</translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Crear punto ref.</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Mensaje libre</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Visualizado por</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Visualizado el</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video no disponible.</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirmar visualización</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Concluir todas las ocurrencias</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>&quot;Concluir todos&quot; puede concluir alertas que no se están mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>¿Está seguro de que desea concluir todas las ocurrencias?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>¡Debe seleccionarse una ocurrencia!</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Alarme: </source>
        <translation>Alarma: </translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto libre</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar inmediatamente</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>No enviar inmediatamente</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoYmr</name>
    <message>
        <source>Não obrigatório</source>
        <translation>No obligatorio</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Invertir estado</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Desinhibir</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibir</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Por debajo de la temp. mínima</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Entre el mínimo y el máximo</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Por encima de la temp. máxima</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Violación</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Modo satelital</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Falla de comunicación</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemYmr</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Herramientas de mapa</translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>Posición GPRS  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Posición de memoria  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Ventana de registro de puntos de referencia</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Registro de áreas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Ventana de registro de áreas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Registro de rutas</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Ventana de registro de rutas</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom por selección</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Dibujar punto de referencia</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Dibujar área</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Dibujar ruta</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Crear ruta con los puntos actuales</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Inserta un nuevo punto en la ruta</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Medir la distancia</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centrar con un clic</translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation>Visualizar vehículos</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Visualizar puntos de referencia. Límite de %1 puntos en el login</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Visualizar áreas. Para habilitar, seleccione un área para mostrar en el mapa a través de la pantalla de registro</translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Visualizar botones de dirección</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Visualizar barra de estado</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas YMR</source>
        <translation>&amp;Registro de áreas YMR</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas YMR</source>
        <translation>Ventana de registro de áreas YMR</translation>
    </message>
    <message>
        <source>Desenhar área YMR</source>
        <translation>Dibujar área YMR</translation>
    </message>
    <message>
        <source>Visualizar áreas YMR</source>
        <translation>Visualizar áreas YMR</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Aplicar arrastrar y soltar en el mapa</translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenida</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Carretera</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>Nueva área</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>¡Un área debe tener al menos tres puntos!</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Guardar área</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Nombre del área:</translation>
    </message>
    <message>
        <source>Nova área YMR</source>
        <translation>Nueva área YMR</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>nuevaArea</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Solicitando mapa...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Imagen recibida.</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error al obtener la imagen del mapa.</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Ruta importada</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>El mapa del monitor está cerrado. Es necesario que esté abierto para mostrar el informe de posiciones en el mapa</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radio de 100 a 10.000 metros</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Guardar ruta</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Nombre de la ruta:</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>¡La ruta debe tener como mínimo dos puntos!</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Fuera de operación</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Híbrido</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Posición de memoria</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Posición satelital - TEXTOLIBRE</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> Provincia-Ciudad </translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibición</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Activar bloqueo</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Desactivar bloqueo</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Activar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Desactivar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Desactivar pánico</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pausar conexión GPRS</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Texto libre de teclado</translation>
    </message>
    <message>
        <source>Texto Livre Kx71</source>
        <translation>Texto libre Kx71</translation>
    </message>
    <message>
        <source>Texto Livre VORMDT</source>
        <translation>Texto libre VORMDT</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tiempo de envío de posiciones con encendido apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Mascaramento de saí­das</source>
        <translation>Enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Ver posición en el mapa</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>Últimas notas</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Layout de teclado actual</translation>
    </message>
    <message>
        <source>Layout de teclado atual Wrp8</source>
        <translation>Layout de teclado actual Wrp8</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Layout AVL actual</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Disparo de audio Ymr</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>De mensajes</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>De operación</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>De imágenes</translation>
    </message>
    <message>
        <source>De ação embarcada Ymr</source>
        <translation>De acción embarcada Ymr</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Activar bloqueo gradual</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de huso horario</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de horómetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de odómetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do Wrp8</source>
        <translation>Ajuste de huso horario del Wrp8</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Configurar contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Restablecer alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Restablecer alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibir todos los sensores</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Desinhibir todos los sensores</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Layout Kx71</source>
        <translation>Layout Kx71</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Grabar imagen</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Trocar rota de veí­culo em operação</source>
        <translation>Cambiar ruta de vehículo en operación</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insertar nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insertar nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insertar descripción 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insertar descripción 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insertar flota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insertar grupo</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat online</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Activar pausa automática</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Desactivar pausa automática</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Activar sirena</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Desactivar sirena</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Activar bloqueo de freno del acoplado</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Desactivar bloqueo de freno del acoplado</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Activar bloqueo master</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Desactivar bloqueo master</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Destrabar quinta rueda</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Desactivar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Activar traba de caja de carga</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Desactivar traba de caja de carga</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Activar traba lateral de caja de carga</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Desactivar traba lateral de caja de carga</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Activar traba trasera de caja de carga</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Desactivar traba trasera de caja de carga</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Activar buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Desactivar buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Activar buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Desactivar buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Activar balizas</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Desactivar balizas</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibir sensor de capó</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Desinhibir sensor de capó</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Desinhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibir violación de panel</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Desinhibir violación de panel</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibir desenganche</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Desinhibir desenganche</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibir desenganche de bitren</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Desinhibir desenganche de bitren</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibir desenganche de acoplado</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Desinhibir desenganche de acoplado</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibir sensor de violación</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Desinhibir sensor de violación</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Desinhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibir sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Desinhibir sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibir sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Desinhibir sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibir sensor de caja de carga</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Desinhibir sensor de caja de carga</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibir sensor lateral de caja de carga</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Desinhibir sensor lateral de caja de carga</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibir sensor trasero de caja de carga</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Desinhibir sensor trasero de caja de carga</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibir sensor de ventanillas</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Desinhibir sensor de ventanillas</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustí­vel</source>
        <translation>Inhibir sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustí­vel</source>
        <translation>Desinhibir sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Activar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Ativar todas as saí­das</source>
        <translation>Activar todas las salidas</translation>
    </message>
    <message>
        <source>Desativar todas as saí­das</source>
        <translation>Desactivar todas las salidas</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Activar violación de panel</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Desactivar violación de panel</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Activar sensor de capó</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Desactivar sensor de capó</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Activar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Desactivar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Activar desenganche</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Desactivar desenganche</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Activar desenganche de bitren</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Desactivar desenganche de bitren</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Activar desenganche de acoplado</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Desactivar desenganche de acoplado</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Activar sensor de violación</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Desactivar sensor de violación</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Activar sensor de puertas</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Desactivar sensor de puertas</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Activar sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Desactivar sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Activar sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Desactivar sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Activar sensor de caja de carga</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Desactivar sensor de caja de carga</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Activar sensor lateral de caja de carga</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Desactivar sensor lateral de caja de carga</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Activar sensor trasero de caja de carga</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Desactivar sensor trasero de caja de carga</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Activar sensor de ventanillas</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Desactivar sensor de ventanillas</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustí­vel</source>
        <translation>Activar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustí­vel</source>
        <translation>Desactivar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Activar todas las entradas</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Desactivar todas las entradas</translation>
    </message>
</context>
<context>
    <name>sMenuItemMapa</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>selecaovisivel</name>
    <message>
        <source>e mais %1</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

</source>
        <translation>¿Está seguro de que desea bloquear este vehículo?

</translation>
    </message>
    <message>
        <source>Velocidade: </source>
        <translation>Velocidad: </translation>
    </message>
    <message>
        <source>Ignição: </source>
        <translation>Encendido: </translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Data da última posição: </source>
        <translation>Fecha de la última posición: </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>¡Seleccione el huso horario deseado!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Huso horario:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Ajuste de huso horario</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - Wrp8</source>
        <translation>Ajuste de huso horario - Wrp8</translation>
    </message>
    <message>
        <source>Ajuste do Horí­metro</source>
        <translation>Ajuste del horómetro</translation>
    </message>
    <message>
        <source>Selecione o valor do horí­metro desejado!</source>
        <translation>¡Seleccione el valor de horómetro deseado!</translation>
    </message>
    <message>
        <source>Horí­metro (minutos):</source>
        <translation>Horómetro (minutos):</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Ajuste del odómetro</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>¡Seleccione el valor de odómetro deseado!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odómetro (máx. 100.000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odómetro (máx. 999.999,9 km):</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>El valor máximo de la contraseña de coacción es 65535.</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>¿Desea realmente restablecer la alarma borrando el perfil de seguridad del vehículo </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>¿Desea realmente restablecer la alarma manteniendo el perfil de seguridad del vehículo </translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Envío de comando</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>¿Está seguro de que desea activar la sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>¿Está seguro de que desea desactivar la sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea activar el bloqueo de freno del acoplado?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo de freno del acoplado?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>¿Está seguro de que desea destrabar la quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>¿Está seguro de que desea desactivar la traba de quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>¿Está seguro de que desea activar la traba de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>¿Está seguro de que desea desactivar la traba de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea activar la traba lateral de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea desactivar la traba lateral de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea activar la traba trasera de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea desactivar la traba trasera de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>¿Está seguro de que desea activar el buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>¿Está seguro de que desea desactivar el buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>¿Está seguro de que desea activar el buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>¿Está seguro de que desea desactivar el buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>¿Está seguro de que desea activar las balizas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>¿Está seguro de que desea desactivar las balizas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>¿Está seguro de que desea desbloquear este vehículo?</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Envío de comando</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (dravitune)!</source>
        <translation>¡No es posible enviar un comando de bloqueo a un vehículo en movimiento con bloqueo de tipo seco (dravitune)!</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>No se detectó el vehículo en movimiento. ¿Desea realmente enviar el comando de bloqueo al equipo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

</source>
        <translation>¿Está seguro de que desea bloquear este vehículo?

</translation>
    </message>
    <message>
        <source>km/h
</source>
        <translation>km/h
</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Cantidad de 1 a 999</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Informe de mensajes</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Informe de operación</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>¿Está seguro de que desea inhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>¿Está seguro de que desea desinhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>¿Está seguro de que desea inhibir la violación de panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>¿Está seguro de que desea desinhibir la violación de panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>¿Está seguro de que desea inhibir el desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>¿Está seguro de que desea desinhibir el desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea inhibir el desenganche de bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea desinhibir el desenganche de bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea inhibir el desenganche de acoplado?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea desinhibir el desenganche de acoplado?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de violación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de violación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea inhibir el sensor lateral de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor lateral de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>¿Está seguro de que desea inhibir el sensor trasero de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor trasero de caja de carga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de ventanillas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de ventanillas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>¿Está seguro de que desea inhibir el sensor de tapa de combustible?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>¿Está seguro de que desea desinhibir el sensor de tapa de combustible?</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Carretera</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Carretera con lluvia</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Ciudad con lluvia</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Tiempo en segundos de 10 a 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Tiempo en segundos de 0 a 255</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Velocidade em km/h 1 a 256</source>
        <translation>Velocidad en km/h de 1 a 256</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tiempo de envío de posiciones con encendido apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Tiempo en segundos de 1 a 65.535</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Tempo de </source>
        <translation>Tiempo de </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Modo seguro de actuadores</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Modo seguro de sensores</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el modo seguro del bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el modo seguro del bloqueo master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el bloqueo de freno del acoplado en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo de freno del acoplado en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba de quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba de quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba lateral de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba lateral de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la traba trasera de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la traba trasera de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el buzzer en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el buzzer en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea activar las balizas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar las balizas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea activar la violación de panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar la violación de panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el desenganche de bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el desenganche de bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el desenganche de acoplado en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el desenganche de acoplado en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de violación en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de violación en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor lateral de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor lateral de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor trasero de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor trasero de caja de carga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de ventanillas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de ventanillas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea activar el sensor de tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar el sensor de tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Para Iní­cio de Operação é necessário embarcar motorista.</source>
        <translation>Para iniciar la operación es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Iní­cio de operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Secuencia de macros:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Grupo objetivo:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Mantener secuenciación actual</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>¿Está seguro de que desea iniciar la operación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>¿Está seguro de que desea finalizar la operación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>¿Está seguro de que desea pausar la conexión GPRS?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>¿Está seguro de que desea enmascarar las entradas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>¿Está seguro de que desea enmascarar las salidas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </source>
        <translation>¿Está seguro de que desea asignar un pánico de prueba a este vehículo (Patente: </translation>
    </message>
    <message>
        <source>) ?</source>
        <translation>)?</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>Máximo de 100 notas</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insertar nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insertar nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insertar descripción 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insertar descripción 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insertar flota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insertar grupo</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>Máximo de 160 caracteres</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>Máximo de 125 caracteres</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Texto: </translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>Máximo de 500 caracteres</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>¡Seleccione la cámara deseada!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cámaras:</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Solicitar imagen (GPRS)</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Grabar imagen (módulo)</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Disparo de audio Ymr</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Cambiar ruta de vehículo en operación</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Conductor conectado</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Fecha de posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Nota 1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>Punto de referencia embarcado</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odómetro</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Horómetro</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Temp. Digital 1</source>
        <translation>Temp. digital 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Temp. digital 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Temp. digital 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Hum. digital 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Hum. digital 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Hum. digital 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Punto de referencia cercano</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Nota 2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Flota</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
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
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTO LIBRE</translation>
    </message>
    <message>
        <source> km ao </source>
        <translation> km al </translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Antes de una semana</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>Después de una semana</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Antes de 1 mes</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>Después de 1 mes</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Seleccione un grupo de conductores</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Inhibición y desinhibición de sensores</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Inhibición y desinhibición de actuadores</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notas y descripciones</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Salidas del modo seguro</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Entradas al modo seguro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Disparo de áudio YMR</source>
        <translation>Disparo de audio YMR</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de horómetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de odómetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de huso horario</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Restablecer alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Restablecer alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generar con ajustes</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Firma obligatoria</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>Al mantener esta opción marcada, se incluirá un campo de firma para los conductores en los informes de jornada.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF del conductor</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrización</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>No considerar feriados</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada laboral semanal</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Columnas opcionales del informe</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora nocturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora nocturna reducida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas conducidas semanales</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Cambio de turno</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Descanso total</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso del día anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Feriados y descanso semanal nocturno</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Comida no registrada</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra diurna</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra nocturna</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
</source>
        <translation>No se pudo generar el informe. 
</translation>
    </message>
    <message>
        <source>Limite de veiculos é 15.</source>
        <translation>El límite de vehículos es 15.</translation>
    </message>
    <message>
        <source>Limite de layouts é 15.</source>
        <translation>El límite de layouts es 15.</translation>
    </message>
    <message>
        <source>Limite de dias para geração do relatório é 31 dias.</source>
        <translation>El límite de días para generar el informe es de 31 días.</translation>
    </message>
    <message>
        <source>Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>El límite de tiempo para generar el informe es de 6 meses.</translation>
    </message>
    <message>
        <source> Selecione um grupo de motoristas.</source>
        <translation> Seleccione un grupo de conductores.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>¡Informe inexistente!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Cargando el registro de conductores. ¡Intente nuevamente en unos instantes!</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>pdf</source>
        <translation>pdf</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>csv</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>No hay datos calculados para los parámetros</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>No hay datos calculados para los parámetros; la generación del informe puede demorar mucho. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>endpoint vazio</source>
        <translation>endpoint vacío</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>tipo vacío</translation>
    </message>
    <message>
        <source>endpoint sem https</source>
        <translation>endpoint sin https</translation>
    </message>
    <message>
        <source>html vazio</source>
        <translation>html vacío</translation>
    </message>
    <message>
        <source> - Envio de comando</source>
        <translation> - Envío de comando</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation>El vehículo se encuentra en movimiento. ¿Desea realmente enviar el comando de bloqueo progresivo al equipo?</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation>Cámara 2</translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation>Cámara 3</translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation>Cámara 4</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Respuesta inesperada del servidor</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>Se produjo una respuesta inesperada del servidor al ejecutar el comando: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verifique que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor, verifique el servidor y el puerto.</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Comando no enviado</translation>
    </message>
    <message>
        <source>Não há conexão com o servidor. O comando não foi enviado: </source>
        <translation>No hay conexión con el servidor. El comando no se envió: </translation>
    </message>
    <message>
        <source>O comando é grande demais para um pedido ao servidor.</source>
        <translation>El comando es demasiado grande para un pedido al servidor.</translation>
    </message>
    <message>
        <source>O comando contém uma coordenada que não é um número finito.</source>
        <translation>El comando contiene una coordenada que no es un número finito.</translation>
    </message>
    <message>
        <source>O comando não foi enviado: </source>
        <translation>El comando no fue enviado: </translation>
    </message>
    <message>
        <source>Não há conexão com o servidor.</source>
        <translation>No hay conexión con el servidor.</translation>
    </message>
    <message>
        <source>Sem dados do serviço há %1 s; conexão encerrada</source>
        <translation>Sin datos del servicio hace %1 s; conexión cerrada</translation>
    </message>
    <message>
        <source>Resposta do serviço incompleta há %1 s; conexão encerrada</source>
        <translation>Respuesta del servicio incompleta hace %1 s; conexión cerrada</translation>
    </message>
    <message>
        <source>O relatório pede mais de %1 valores, o máximo de um pedido ao servidor.</source>
        <translation>El informe pide más de %1 valores, el máximo de un pedido al servidor.</translation>
    </message>
    <message>
        <source>Tempo de conexão esgotado</source>
        <translation>Tiempo de conexión agotado</translation>
    </message>
    <message>
        <source>Resposta danificada do serviço para &quot;%1&quot;; peça de novo.</source>
        <translation>Respuesta dañada del servicio para &quot;%1&quot;; vuelva a pedirlo.</translation>
    </message>
    <message>
        <source>Resposta danificada do serviço para &quot;%1&quot; (%2); peça de novo.</source>
        <translation>Respuesta dañada del servicio para &quot;%1&quot; (%2); vuelva a pedirlo.</translation>
    </message>
    <message>
        <source>Sem resposta do serviço para &quot;%1&quot; em %2 s; peça de novo.</source>
        <translation>Sin respuesta del servicio para &quot;%1&quot; en %2 s; vuelva a pedirlo.</translation>
    </message>
    <message>
        <source>Sem resposta do serviço para &quot;%1&quot; (%2) em %3 s; peça de novo.</source>
        <translation>Sin respuesta del servicio para &quot;%1&quot; (%2) en %3 s; vuelva a pedirlo.</translation>
    </message>
    <message>
        <source>Conexão interrompida pelo servidor ou pela rede.</source>
        <translation>Conexión interrumpida por el servidor o por la red.</translation>
    </message>
    <message>
        <source>O servidor não respondeu a tempo.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Rede inacessível: não há caminho até o servidor.</source>
        <translation>Red inaccesible: no hay camino hasta el servidor.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o servidor (erro %1).</source>
        <translation>Falla en la comunicación con el servidor (error %1).</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi encerrada antes do envio.</source>
        <translation>La conexión con el servidor se cerró antes del envío.</translation>
    </message>
</context>
</TS>
