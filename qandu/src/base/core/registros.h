#ifndef REGISTROS_H
#define REGISTROS_H

// Every record type of the cache and of the service link.

#include "core/dadoscliente.h"
#include "core/dadosveiculo.h"
#include "core/dadosveiculo_posicao.h"
#include "core/dadosatuador.h"
#include "core/dadosrelatorioposicoes.h"
#include "core/dadosevento.h"
#include "core/dadosocorrencia.h"
#include "core/dadospontoreferencia.h"
#include "core/dadoslogin.h"
#include "core/dadosmacrokx71campo.h"
#include "core/dadosmacrokx71.h"
#include "core/dadoslayoutkx71menu.h"
#include "core/dadoslayoutkx71.h"
#include "core/dadosareacircular.h"
#include "core/dadosareaymr.h"
#include "core/dadossequenciamacrokx71.h"
#include "core/notificacaovorlak.h"
#include "core/idioma.h"
#include "core/dadosmotoristalogin.h"

#endif // REGISTROS_H
