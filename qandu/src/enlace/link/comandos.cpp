#include "link/comandos.h"

#include "core/sdebug.h"
#include "replies/leituraarrays.h"

comandos::comandos(QObject* parent, cliConf* conf)
    : QObject(parent), conf(conf)
{
    SDEBUG(16, " %s\n", "> Criando objeto");
    preencherTabelas();
}

comandos::~comandos()
{
    SDEBUG(16, " %s\n", "> Destruindo objeto");
}

void comandos::registrarAck(uint16_t nrComando, Tratador tratador)
{
    if (nrComando < TAM_TABELA && tratador)
        tabelaAck[nrComando] = tratador;
}

void comandos::registrarNack(uint16_t nrComando, Tratador tratador)
{
    if (nrComando < TAM_TABELA && tratador)
        tabelaNack[nrComando] = tratador;
}

void comandos::registrarEvento(uint16_t nrComando, Tratador tratador)
{
    if (nrComando < TAM_TABELA_EVENTO && tratador)
        tabelaEvento[nrComando] = tratador;
}

void comandos::preencherTabelas()
{
    for (Tratador& t : tabelaAck)
        t = &comandos::stub_comando;
    for (Tratador& t : tabelaNack)
        t = &comandos::stub_comando;
    for (Tratador& t : tabelaEvento)
        t = &comandos::stub_comando;
    registrarGenericos();
    registrarDecodificadores();
}
