#ifndef MOHINHKETNOI_H
#define MOHINHKETNOI_H

// The SQL models across a closing of their connection: their copy and its re-read queue
// (bansao.h), and the choices of the views and combo boxes over them kept by key
// (giuluachon.h).
#include "bansao.h"
#include "giuluachon.h"

#endif
