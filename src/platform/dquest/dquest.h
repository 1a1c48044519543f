#ifndef DQUEST_H
#define DQUEST_H

// The object-relational layer: models, fields, keys, conditions and the connection.
#include "dqclause.h"
#include "dqconnection.h"
#include "dqfield.h"
#include "dqforeignkey.h"
#include "dqmodel.h"
#include "dqmodelmetainfo.h"
#include "dqsharedquery.h"
#include "dqwhere.h"

#endif
