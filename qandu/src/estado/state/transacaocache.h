#ifndef TRANSACAOCACHE_H
#define TRANSACAOCACHE_H

// A refill of cache tables in one transaction: begun unless one is already open, and
// committed when the scope ends, on every path (a failed commit is shown and rolled back).

#include "cache/dados.h"
#include "state/cliconf.h"

class transacaoCache
{
public:
    explicit transacaoCache(cliConf* conf)
        : conf(conf), propria(conf && conf->getBd() && conf->getBd()->abrirTransacaoPropria())
    {
    }
    ~transacaoCache()
    {
        if (propria)
            conf->commitSqliteTransaction();
    }
    transacaoCache(const transacaoCache&) = delete;
    transacaoCache& operator=(const transacaoCache&) = delete;

private:
    cliConf* conf;
    bool propria;
};

#endif // TRANSACAOCACHE_H
